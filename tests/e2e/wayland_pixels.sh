#!/usr/bin/env bash
# The host's pictures on a Wayland compositor, pixel for pixel: host_probe's picture window
# (lines one screen pixel wide, a magenta border) goes through a redrawn part, a resize,
# hiding and showing, and a second window opened and closed; the screen must then show
# exactly the picture it wrote out. weston runs on Xvfb (its X11 backend, whose screen xwd
# reads) with its software renderer, which shows a client's buffer itself for as long as it
# is attached: the host has to write the other one. The program runs with DISPLAY unset.
# Usage: wayland_pixels.sh picture-SCALE PROBE
source "$(dirname "$0")/lib.sh"
case_name=$1 probe=$2
scale=${case_name#picture-}
here=$(cd "$(dirname "$0")" && pwd)

command -v weston >/dev/null || e2e_skip "weston is not installed (./run test installs it)"
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"

width=640 height=480
e2e_xvfb $((width * scale))x$((height * scale))x24
e2e_weston_x11 e2e-pixels $width $height "$scale" --use-pixman
# weston draws its pointer into the screen: in the far corner, where no window goes.
e2e_move $((width * scale - 1)) $((height * scale - 1))

# SDL 2.26's Wayland backend leaves a few allocations of its own at exit; ours are checked.
# Whole stacks, so that the suppression sees SDL behind libwayland (built without frame pointers).
e2e_start env -u DISPLAY WAYLAND_DISPLAY=e2e-pixels \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
  LSAN_OPTIONS=suppressions=$here/sdl_wayland.supp "$probe" picture 200 120 "$E2E_OUT/picture.png"
e2e_wait_log '^settled$'

# Its pixels went to the compositor in shared memory: no OpenGL behind them.
gl=$(grep -oE '[^/ ]*(libEGL|libGL|_dri)[^/ ]*\.so[^ ]*' /proc/"$E2E_PID"/maps | sort -u | tr '\n' ' ')
e2e_expect "OpenGL libraries mapped" "$gl" ""

expected="$(identify -format '%w %h' "$E2E_OUT/picture.png")"
e2e_expect "picture size" "$expected" "$((240 * scale)) $((150 * scale))"
# The border finds the window; then every pixel of it must be the picture's.
picture_shown() {
  local x y w h
  read -r x y w h <<<"$(e2e_find ff00ff)"
  [ "$w $h" = "$expected" ] || return 1
  convert "xwd:$E2E_SHOT" -crop "${w}x${h}+$x+$y" +repage "$E2E_OUT/shown.png" || return 1
  [ "$(compare -metric AE "$E2E_OUT/shown.png" "$E2E_OUT/picture.png" null: 2>&1)" = 0 ]
}
e2e_wait_until "the probe's picture, pixel for pixel, at scale $scale" picture_shown
e2e_finish
