#!/usr/bin/env bash
# Figures of a program on the SDL host under Xvfb: CPU while idle, time from
# exec to the first presented frame, memory. Use an optimised build.
#
#   platform/sdl/bench/bench-host.sh PROGRAM [ARGS...]
#
# PROGRAM shows a window and waits on a 1 s timer, e.g. the layer demo, or
# `host_probe timer 100 100 320 240` for the bare host.
# Goals: idle <= 0.5 ms of CPU per second, first frame <= 100 ms, RSS <= 20 MB.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/e2e/lib.sh"
runs=${BENCH_RUNS:-7}
idle_seconds=${BENCH_IDLE_SECONDS:-10}

e2e_xvfb 1024x768x24

# CPU time of every thread of a process, in nanoseconds (schedstat: exact, not ticks).
cpu_ns() {
  local total=0 t v
  for t in /proc/"$1"/task/*/schedstat; do
    read -r v _ <"$t" && total=$((total + v))
  done
  echo "$total"
}

wait_first_frame() {
  for _ in $(seq 400); do
    grep -qE '^sdlhost: first frame at [0-9]{19}$' "$E2E_OUT/program.log" && return 0
    e2e_running || e2e_fail "the program ended: $(tail -n3 "$E2E_OUT/program.log")"
    sleep 0.025
  done
  e2e_fail "no first frame within 10 s (is the host new enough to report it?)"
}

stop_program() {
  kill -TERM "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
}

# Exec to first frame, several runs.
frames=()
for _ in $(seq "$runs"); do
  start=${EPOCHREALTIME/./}  # microseconds, taken without forking
  SDLHOST_REPORT_FIRST_FRAME=1 e2e_start "$@"
  wait_first_frame
  shown=$(sed -n 's/^sdlhost: first frame at //p' "$E2E_OUT/program.log" | head -n1)
  frames+=($(( (shown / 1000 - start) / 100 )))  # tenths of a millisecond
  stop_program
done
sorted=($(printf '%s\n' "${frames[@]}" | sort -n))
median=${sorted[$((runs / 2))]}

# Idle: after start-up has settled, CPU used over a quiet stretch.
SDLHOST_REPORT_FIRST_FRAME=1 e2e_start "$@"
wait_first_frame
sleep 2
before=$(cpu_ns "$E2E_PID")
sleep "$idle_seconds"
after=$(cpu_ns "$E2E_PID")
idle=$(( (after - before) / idle_seconds / 1000 ))  # microseconds per second
rss=$(awk '/^VmRSS/ {print $2}' /proc/"$E2E_PID"/status)
hwm=$(awk '/^VmHWM/ {print $2}' /proc/"$E2E_PID"/status)
threads=$(awk '/^Threads/ {print $2}' /proc/"$E2E_PID"/status)
stop_program

tenths() { printf '%d.%d' $(($1 / 10)) $(($1 % 10)); }
thousandths() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
echo "program:            $*"
echo "exec to first frame: median $(tenths "$median") ms, best $(tenths "${sorted[0]}") ms, worst $(tenths "${sorted[$((runs - 1))]}") ms ($runs runs; goal <= 100)"
echo "idle CPU:           $(thousandths "$idle") ms per second over ${idle_seconds} s (goal <= 0.5)"
echo "memory:             VmRSS $((rss / 1024)).$(( (rss % 1024) * 10 / 1024 )) MB, VmHWM $((hwm / 1024)).$(( (hwm % 1024) * 10 / 1024 )) MB, $threads threads (goal <= 20 MB)"
