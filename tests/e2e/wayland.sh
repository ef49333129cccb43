#!/usr/bin/env bash
# Both programs on a Wayland compositor with no X server: weston's headless backend at an
# output scale of 2, with a seat from our module.
# Usage: wayland.sh CASE PROGRAM SEAT_MODULE
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2 seat=$3

command -v weston >/dev/null || e2e_skip "weston is not installed (./run test installs it)"
[ -n "$seat" ] && [ -f "$seat" ] || e2e_skip "the seat module was not built (libweston-10-dev missing)"

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
e2e_runtime_dir
export WAYLAND_DISPLAY=e2e-wayland
unset DISPLAY SDL_VIDEODRIVER WIN32_DISPLAY_SCALE

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1920 --height=1080 --scale=2 \
  --idle-time=0 --modules="$seat" >"$E2E_OUT/weston.log" 2>&1 &
weston_pid=$!
stop_weston() { kill -TERM "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
trap 'stop_weston; e2e_cleanup' EXIT
for _ in $(seq $((E2E_TIMEOUT * 20))); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$weston_pid" 2>/dev/null || e2e_fail "weston did not start: $(tail -n3 "$E2E_OUT/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || e2e_fail "weston gave no socket"

# The program says when its first frame reached the compositor (the SDL host's report for
# the start-up benchmark): its window is mapped then. weston's own screenshots wait for a
# repaint that its headless backend does not make for them.
export SDLHOST_REPORT_FIRST_FRAME=1
# SDL 2.26's Wayland backend leaves a few allocations of its own at exit; ours are checked.
# Whole stacks, so that the suppression sees SDL behind libwayland (built without frame pointers).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/sdl_wayland.supp

e2e_start "$program"
e2e_wait_log 'sdlhost: first frame'
# Its pixels went to the compositor in shared memory: no OpenGL behind them.
gl=$(grep -oE '[^/ ]*(libEGL|libGL|_dri)[^/ ]*\.so[^ ]*' /proc/"$E2E_PID"/maps | sort -u | tr '\n' ' ')
e2e_expect "OpenGL libraries mapped after the first frame" "$gl" ""
sleep 1
e2e_running || e2e_fail "the program ended after its first frame: $(tail -n3 "$E2E_OUT/program.log")"
# A close request, as the session sends one: the program ends by itself, with status 0.
e2e_finish
