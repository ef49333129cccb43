#!/usr/bin/env bash
# Both programs on a dense screen (3840 x 2160 at 192 dots per inch, two device pixels per
# logical pixel) against an ordinary one (1920 x 1080 at 96). Usage: dense.sh CASE PROGRAM
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
unset WIN32_DISPLAY_SCALE

window_count() { xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l; }

# stop_server: ends the program and the X server of the first screen.
stop_server() {
  e2e_finish
  kill -TERM "$E2E_XVFB_PID" 2>/dev/null
  wait "$E2E_XVFB_PID" 2>/dev/null
  E2E_XVFB_PID=
}

case $case_name in
glint)
  e2e_xvfb 1920x1080x24 96
  e2e_start "$program"
  e2e_wait_window 'Prism Stacks 1\.2'
  eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
  ordinary="$((WIDTH * 2))x$((HEIGHT * 2))+$((X * 2))+$((Y * 2))"
  stop_server

  e2e_xvfb 3840x2160x24 192
  e2e_start "$program"
  e2e_wait_window 'Prism Stacks 1\.2'
  main=$E2E_WINDOW
  e2e_expect "the window on the dense screen" "$(e2e_program_windows)" "$ordinary"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  # The keyboard opens the menu bar's first menu.
  e2e_key F10 Return
  e2e_wait_until "a menu open from the keyboard" eval '[ "$(window_count)" -ge 2 ]'
  e2e_key Escape Escape
  e2e_wait_until "the menu closed" eval '[ "$(window_count)" -eq 1 ]'
  # "Options" lies 47 to 83 logical pixels from the window's left, 21 to 39 down: a click
  # there in device pixels opens its menu, which drops from its left end (Game's would
  # start at the window's left edge).
  e2e_click $((X + 2 * 60)) $((Y + 2 * 30))
  e2e_wait_until "a menu open from a click" eval '[ "$(window_count)" -ge 2 ]'
  drop=$(e2e_program_windows | grep -v "^${WIDTH}x${HEIGHT}+" | head -n1)
  drop_x=$(echo "$drop" | sed -E 's/.*\+([-0-9]+)\+[-0-9]+$/\1/')
  offset=$((drop_x - X))
  [ "$offset" -ge 80 ] && [ "$offset" -le 100 ] || e2e_fail "the menu dropped at $offset device pixels, not under Options ($drop)"
  e2e_key Escape
  e2e_wait_until "the menu closed" eval '[ "$(window_count)" -eq 1 ]'
  e2e_finish
  ;;
halvik)
  [ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"
  e2e_xvfb 3840x2160x24 192
  export LC_ALL=C.UTF-8
  e2e_start "$program"
  # The backdrop covers the screen; the form, 800 x 600 logical pixels, is centred over it.
  e2e_wait_until "backdrop and form" eval \
    '[ "$(e2e_program_windows | tr "\n" " ")" = "1600x1200+1120+480 3840x2160+0+0 " ]'
  # The 96-dpi layout: the red age box at (368, 316) of the client area, below the 1-pixel
  # border and the 19-pixel menu bar, each logical pixel two device pixels.
  at() { echo $((1120 + 2 * (1 + $1))) $((480 + 2 * (20 + $2))); }
  e2e_wait_until "the age box" eval '[ "$(e2e_pixel $(at 370 318))" = ff0000 ]'
  e2e_type 25
  e2e_key Return
  e2e_wait_until "item 1" eval '[ "$(e2e_pixel $(at 372 258))" = ffffff ]'
  # Czech letters typed into item 1's answer box (left, 132 to 256 by 306 to 334) show in it.
  # Letters are black on the red box: their pixels are counted (more than a caret's).
  dark() { e2e_dark $(at 140 306) 200 56; }
  e2e_shot
  empty=$(dark)
  e2e_type 'žář'
  e2e_wait_until "the typed letters" eval '[ "$(dark)" -gt $((empty + 600)) ]'
  e2e_log "dark pixels in the answer box: $empty before, $(dark) after typing"
  e2e_finish
  ;;
*)
  e2e_fail "unknown case $case_name"
  ;;
esac
