#!/usr/bin/env bash
# A program started without any display says so in one line and fails.
# Usage: no_display.sh PROGRAM NAME
source "$(dirname "$0")/lib.sh"
program=$1 name=$2
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || e2e_fail "exit status 0 without a display"
e2e_expect "lines on stderr" "$(printf '%s\n' "$err" | wc -l)" 1
case $err in
  "$name: no display found"*xvfb-run*) ;;
  *) e2e_fail "unexpected message: $err" ;;
esac
e2e_log passed
