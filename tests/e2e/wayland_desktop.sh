#!/usr/bin/env bash
# The programs on a Wayland desktop with a keyboard and a mouse: weston on Xvfb (its X11
# backend, which gives it a seat with the X server's Czech keyboard and its pointer) at an
# output scale of 2; the program runs with DISPLAY unset. Input goes to weston's window;
# screenshots show weston's output. Usage: wayland_desktop.sh CASE PROGRAM
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2

command -v weston >/dev/null || e2e_skip "weston is not installed (./run test installs it)"
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"
for tool in setxkbmap xwininfo; do
  command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
done

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
e2e_runtime_dir
unset WIN32_DISPLAY_SCALE

# A band below weston's window (3840x2160 at the top left), for the pointer to enter it from.
e2e_xvfb 3840x2200x24
setxkbmap cz || e2e_fail "setxkbmap cz"
# No panel: it would lie over the windows' captions, which weston puts at the top.
printf '[shell]\npanel-position=none\n' >"$E2E_OUT/weston.ini"
weston --backend=x11-backend.so --socket=e2e-keys --width=1920 --height=1080 --scale=2 --idle-time=0 \
  --config="$E2E_OUT/weston.ini" >"$E2E_OUT/weston.log" 2>&1 &
weston_pid=$!
# Before its X server goes: weston without it does not end on TERM.
trap 'e2e_stop "$weston_pid"; e2e_cleanup' EXIT
output=
for _ in $(seq $((E2E_TIMEOUT * 20))); do
  output=$(xwininfo -root -tree 2>/dev/null | grep -m1 '"Weston Compositor' | awk '{print $1}')
  [ -n "$output" ] && break
  kill -0 "$weston_pid" 2>/dev/null || e2e_fail "weston did not start: $(tail -n3 "$E2E_OUT/weston.log")"
  sleep 0.05
done
[ -n "$output" ] || e2e_fail "no weston window within ${E2E_TIMEOUT}s"

# Mesa's GL stack and libdecor, loaded by SDL under Wayland, keep allocations to the end
# in modules already unloaded: the leak checker cannot tell them from ours here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
e2e_start env -u DISPLAY WAYLAND_DISPLAY=e2e-keys LC_ALL=C.UTF-8 "$program"
# weston's window gets the X focus and the pointer: its seat's keyboard then goes to the
# program's active window, and XTEST input reaches it.
e2e_focus "$output"
# weston's X11 backend takes the pointer's place from the X server when the pointer enters
# its window, and from then on moves its own pointer by the X pointer's motion. Its window
# is mapped under the pointer, and in about half the starts here its pointer begins at the
# output's corner while the X pointer is in the middle: it then stays that far off (clamped
# at the edges) and never reaches where the input is aimed. Entering the window again puts
# the two in one place.
e2e_move 1920 2180
e2e_move 1920 1080

case $case_name in
halvik-keys)
  # weston places the form; the red age box (368, 316 in the client area) shows where.
  # weston's window is all red until its first frame: the red must be the box's inside
  # (49x30 less its sunken edge).
  age_box() { [ "$(e2e_find ff0000 | cut -d' ' -f3-)" = "$((2 * 45)) $((2 * 26))" ]; }
  e2e_wait_until "the form above its backdrop, its age box red" age_box
  read -r ax ay _ <<<"$(e2e_find ff0000)"
  at() { echo $((ax + 2 * ($1 - 368))) $((ay + 2 * ($2 - 316))); }

  keys() { xdotool key "$@" || e2e_fail "xdotool key $*"; }
  # On the Czech keyboard the digits are shifted: 2 is Shift+ě, 5 is Shift+ř.
  keys shift+ecaron shift+rcaron Return
  e2e_wait_until "item 1" eval '[ "$(e2e_pixel $(at 372 258))" = ffffff ]'

  # Czech letters from their own keys, through the compositor's keymap.
  dark() { e2e_dark $(at 140 306) 200 56; }
  e2e_shot
  empty=$(dark)
  keys zcaron aacute rcaron
  e2e_wait_until "the typed letters" eval '[ "$(dark)" -gt $((empty + 600)) ]'
  e2e_log "dark pixels in the answer box: $empty before, $(dark) after typing"
  ;;
glint-frame)
  # The caption (the active caption's navy) dragged moves the window; the minimise box hides it.
  e2e_wait_until "the window" eval '[ "$(e2e_find 000080)" != none ]'
  read -r cx cy cw ch <<<"$(e2e_find 000080)"
  # Pressed on its caption, the program asks weston to move the window, and weston places it
  # by the pointer's way from the press on. The button is held until the window has followed
  # (weston refuses a request that comes after the release, and one that comes after the last
  # motion waits for the next): the pointer keeps moving about the end meanwhile.
  px=$((cx + 300)) py=$((cy + ch / 2))
  e2e_move $px $py
  xdotool mousedown 1 || e2e_fail "xdotool mousedown"
  for i in $(seq 1 10); do e2e_move $((px + 40 * i)) $((py + 20 * i)); done
  followed() {
    xdotool mousemove $((px + 402)) $((py + 200)) mousemove $((px + 400)) $((py + 200))
    [ "$(e2e_find 000080)" = "$((cx + 400)) $((cy + 200)) $cw $ch" ]
  }
  e2e_wait_until "the caption after the drag" followed
  xdotool mouseup 1 || e2e_fail "xdotool mouseup"
  # The minimise box: the second from the right, 2 + 16 + 2 logical pixels in from the caption's end.
  e2e_click $((cx + 400 + cw - 2 * (2 + 16 + 2 + 8))) $((cy + 200 + ch / 2))
  e2e_wait_for "the window minimised" none e2e_find 000080
  ;;
glint-menu)
  # A menu opened with the mouse (a popup of the window, at scale 2 here); its letters
  # choose its items. Game's Pause shows the pause box, which takes the caption.
  e2e_wait_until "the window" eval '[ "$(e2e_find 000080)" != none ]'
  main_caption=$(e2e_find 000080)
  read -r cx cy cw ch <<<"$main_caption"
  # "Game", the first title of the menu bar: 10 logical pixels in, 10 below the caption.
  e2e_click $((cx + 2 * 10)) $((cy + ch + 2 * 10))
  sleep 1
  e2e_running || e2e_fail "the program ended when its menu opened: $(tail -n3 "$E2E_OUT/program.log")"
  xdotool key p || e2e_fail "xdotool key p"
  e2e_wait_until "the pause box active" eval '[ "$(e2e_find 000080)" != "$main_caption" ]'
  ;;
*) e2e_fail "unknown case $case_name" ;;
esac
e2e_finish
