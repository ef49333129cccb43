#!/usr/bin/env bash
# The screenshots of a game with symbols on blocks in README's docs/: one per colour
# style (Dithered, Solid, VGA), of twelve colours, taken on a private Xvfb with the real
# program. Usage: tools/shots/glint_symbols.sh GLINT [OUT_DIR]   (OUT_DIR: docs)
# Needs xvfb, xdotool, x11-apps and imagemagick (./run test installs them).
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
glint=$(realpath "${1:?usage: $0 GLINT [OUT_DIR]}")
out=$(mkdir -p "${2:-$root/docs}" && cd "${2:-$root/docs}" && pwd)
export E2E_OUT=${TMPDIR:-/tmp}/glint-symbol-shots E2E_TIMEOUT=20
mkdir -p "$E2E_OUT"
source "$root/tests/e2e/lib.sh"

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user/Software/Prism Stacks 1.0" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
store="$WIN32_REGISTRY_HKCU/Software/Prism Stacks 1.0"
# A well of 6 x 14 with all twelve colours, no sound; symbols on.
bytes=
for v in 6 14 12 3 3 0 1; do bytes+=$(printf '\\x%02x\\x00\\x00\\x00' "$v"); done
printf "$bytes" >"$store/Settings.REG_NONE"
printf '\x01\x00\x00\x00' >"$store/Symbols.REG_NONE"

e2e_xvfb 1024x768x24
e2e_start "$glint"
e2e_wait_window 'Prism Stacks 1\.2'
window=$E2E_WINDOW
sleep 1.5
# Columns dropped side by side, so that every colour shows a few times.
for ((i = 0; i < 16; i++)); do
  e2e_key Left Left Left Left Left
  for ((r = 0; r < i % 6; r++)); do e2e_key Right; done
  [ $((i % 3)) -eq 1 ] && e2e_key Up
  e2e_key space
  sleep 0.3
done
sleep 2.5 # the next column in view

shoot() { # NAME: the window as a PNG, and the same in grey to look at
  eval "$(xdotool getwindowgeometry --shell "$window")"
  e2e_shot
  /usr/bin/convert "xwd:$E2E_SHOT" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out/$1.png"
  /usr/bin/convert "$out/$1.png" -colorspace Gray "$E2E_OUT/$1-grey.png"
  e2e_log "wrote $out/$1.png (grey: $E2E_OUT/$1-grey.png)"
}
for style in dithered solid vga; do
  case $style in dithered) key=d ;; solid) key=s ;; vga) key=v ;; esac
  e2e_key alt+o c "$key"
  # Pausing and resuming repaints the settled blocks in the new colours.
  e2e_key Pause
  e2e_wait_window 'Prism Stacks'
  e2e_key a
  e2e_wait_gone 'Prism Stacks'
  sleep 0.3
  shoot "glint-symbols-$style"
done
e2e_finish
