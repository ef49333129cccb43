#!/usr/bin/env bash
# The display goes away under a running program: it must end by itself within a second,
# with one line on stderr and a non-zero status, and leave its stored values as they were.
# Usage: display_lost.sh PROGRAM NAME
source "$(dirname "$0")/lib.sh"
program=$1 name=$2

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine

# A listing of the stores with every file's bytes.
stores() { (cd "$home" && find . -print0 | sort -z | xargs -0 -r md5sum 2>/dev/null; find . | sort); }

e2e_xvfb 1024x768x24
e2e_start "$program"
e2e_wait_until "a window of $name on the screen" eval '[ -n "$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null)" ]'
# The program is in its message loop once it answers on the display after showing itself.
e2e_shot
before=$(stores)

kill -TERM "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null
E2E_XVFB_PID=
lost=$(date +%s%N)
for _ in $(seq 200); do e2e_running || break; sleep 0.01; done
ended=$(date +%s%N)
e2e_running && e2e_fail "still running $(((ended - lost) / 1000000)) ms after the display went away"
wait "$E2E_PID"; status=$?
E2E_PID=
elapsed=$(((ended - lost) / 1000000))
e2e_log "ended $elapsed ms after the display went away, status $status"
[ "$elapsed" -le 1000 ] || e2e_fail "took $elapsed ms to end"
[ "$status" -ne 0 ] || e2e_fail "status 0 after losing the display"
e2e_expect "lines on stderr" "$(wc -l <"$E2E_OUT/program.log")" 1
grep -qE "^$name: lost the connection to the display :[0-9]+; ending\$" "$E2E_OUT/program.log" ||
  e2e_fail "unexpected message: $(head -c 300 "$E2E_OUT/program.log")"
e2e_expect "stored values" "$(stores)" "$before"
e2e_log passed
