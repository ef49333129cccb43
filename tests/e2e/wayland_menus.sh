#!/usr/bin/env bash
# glint's menus on Wayland desktops open where they open on X11: under their titles, a
# submenu beside its item. The compositor runs in a window on an Xvfb, and the program is
# offered both displays, as on a desktop. With SDL_VIDEODRIVER=x11 it runs on the X server
# (there without a window manager, where the layer puts each menu itself): that placement is
# measured first. Without it the program runs on the compositor (scale 1), and the Game menu
# opened by Alt+G and by a click, and Options' Colors opened from the keyboard, must lie
# within 2 pixels of it. Menus are found by their highlighted items (the active
# caption's navy) below the caption, relative to the caption. A click outside a menu closes
# it and does nothing else (it is aimed at the minimise box); New Game chosen with the mouse
# clears the well. Usage: wayland_menus.sh COMPOSITOR PROGRAM [SHOT_FOLDER]
# SHOT_FOLDER, when given, receives COMPOSITOR-glint-colors.png: the output with Options and
# Colors open.
# COMPOSITOR: weston (X11 backend), mutter (nested), kwin (nested, where installed), each in
# its window on the Xvfb and driven through it; sway (headless, beside the Xvfb), whose seat
# has a keyboard (wtype) and no pointer: there New Game is chosen with the keys, and the
# mouse's parts are left out.
source "$(dirname "$0")/lib.sh"
compositor=$1 program=$2 shots=${3:-}

for tool in xdotool xwd xwininfo; do
  command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
done
case $compositor in
weston) command -v weston >/dev/null || e2e_skip "weston is not installed (./run test installs it)" ;;
mutter)
  for tool in mutter dbus-daemon; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
  done ;;
kwin)
  command -v kwin_wayland >/dev/null ||
    e2e_skip "kwin_wayland is not installed (package kwin-wayland, some 560 packages: ./run test leaves it out)"
  command -v dbus-daemon >/dev/null || e2e_skip "dbus-daemon is not installed" ;;
sway) ;; # e2e_sway checks its tools
*) e2e_fail "no compositor '$compositor'" ;;
esac

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
unset WIN32_DISPLAY_SCALE
# SDL's Wayland backend keeps allocations to the end in modules already unloaded.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# The output at the top left, a band below it for the pointer to enter it from.
width=1024 height=768
e2e_xvfb ${width}x$((height + 100))x24

# Input and screenshots: through the X server, or sway's own.
keys() { xdotool key --delay 80 "$@" || e2e_fail "xdotool key $*"; }
click() { e2e_click "$@"; }
point() { e2e_move "$@"; }
shot() { e2e_shot; }
sway_input() {
  keys() {
    local k
    for k in "$@"; do
      if [[ $k == *+* ]]; then wtype -M "${k%%+*}" -k "${k#*+}" -m "${k%%+*}"; else wtype -k "$k"; fi ||
        e2e_fail "wtype $k"
      sleep 0.08
    done
  }
  shot() {
    grim "$E2E_OUT/shot.png" || e2e_fail "grim"
    E2E_SHOT=$E2E_OUT/shot.xwd
    /usr/bin/convert "$E2E_OUT/shot.png" "xwd:$E2E_SHOT" || e2e_fail "convert"
  }
}
caption() { # cx cy cw ch: the active caption
  local until=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $until ]; do
    shot
    [ "$(e2e_find 000080)" != none ] && break
    sleep 0.2
  done
  read -r cx cy cw ch <<<"$(e2e_find 000080)"
  [ -n "$ch" ] || e2e_fail "no active caption"
}
below() { # the highlighted items below the caption, "X Y W H" from the caption's corner, or none
  local found x y w h
  found=$("$E2E_XWDPIX" "$E2E_SHOT" find 000080 0 $((cy + ch)) 100000 100000)
  [ "$found" = none ] && { echo none; return; }
  read -r x y w h <<<"$found"
  echo "$((x - cx)) $((y - cy)) $w $h"
}
settled() { # waits until the highlights below the caption are there and still, then prints them
  local last= now until=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $until ]; do
    shot
    now=$(below)
    [ "$now" != none ] && [ "$now" = "$last" ] && { echo "$now"; return; }
    last=$now
    sleep 0.3
  done
  e2e_fail "no menu settled below the caption (last: $last)"
}
closed() {
  local until=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $until ]; do
    shot
    [ "$(below)" = none ] && return
    sleep 0.2
  done
  e2e_fail "a menu is still open: $(below)"
}
near() { # near WHAT GOT WANTED: every number within 2
  local got=($2) want=($3) i
  [ ${#got[@]} -eq ${#want[@]} ] || e2e_fail "$1: got '$2', expected '$3'"
  for i in "${!want[@]}"; do
    [ $((got[i] - want[i])) -le 2 ] && [ $((want[i] - got[i])) -le 2 ] || e2e_fail "$1: got '$2', expected '$3' (2 px)"
  done
}
# The Game menu from Alt+G, then Options' Colors from the keyboard (its item and the
# submenu's first one highlighted side by side): game and colors, relative to the caption.
measure() {
  keys alt+g
  game=$(settled)
  keys Escape Escape
  closed
  keys alt+o Down Down Right
  colors=$(settled)
  keys Escape Escape Escape
  closed
}

# ---- the compositor, in its window on the X server ------------------------------------
e2e_runtime_dir
socket=e2e-menus
case $compositor in
weston)
  e2e_weston_x11 "$socket" $width $height 1
  output=$E2E_WESTON_WINDOW ;;
mutter | kwin)
  if [ $compositor = mutter ]; then
    server=(env MUTTER_DEBUG_DUMMY_MODE_SPECS=${width}x$height mutter --nested --wayland --no-x11 --wayland-display="$socket")
  else
    # The installed binary carries a file capability that exec refuses here: a copy runs.
    cp "$(command -v kwin_wayland)" "$E2E_RUNTIME/kwin_wayland" || e2e_fail "copying kwin_wayland"
    server=("$E2E_RUNTIME/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" --width $width --height $height)
  fi
  # A session bus of its own: the server is then the process stopped at the end.
  dbus-daemon --session --nofork --address="unix:path=$E2E_RUNTIME/bus" >"$E2E_OUT/dbus.log" 2>&1 &
  E2E_BUS_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 20))); do [ -S "$E2E_RUNTIME/bus" ] && break; sleep 0.05; done
  DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_RUNTIME/bus" "${server[@]}" >"$E2E_OUT/$compositor.log" 2>&1 &
  E2E_WM_PID=$!
  output=
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    # Its output is the one window on the X server.
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && output=$(xwininfo -root -children | awk '/^ +0x/ { print $1; exit }')
    [ -n "$output" ] && break
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "$compositor did not start: $(tail -n3 "$E2E_OUT/$compositor.log")"
    sleep 0.05
  done
  [ -n "$output" ] || e2e_fail "no $compositor window within ${E2E_TIMEOUT}s" ;;
sway)
  x_display=$DISPLAY
  e2e_sway "$program"
  socket=$WAYLAND_DISPLAY
  export DISPLAY=$x_display ;;
esac

# ---- X11: the reference, with both displays offered and X11 asked for ----------------
export WAYLAND_DISPLAY=$socket
e2e_start env SDL_VIDEODRIVER=x11 "$program"
caption
[ -n "$(xdotool search --pid "$E2E_PID" 2>/dev/null)" ] || e2e_fail "SDL_VIDEODRIVER=x11 made no X window"
measure
e2e_log "under X11: Game menu $game, Colors $colors"
e2e_finish
ref_game=$game ref_colors=$colors

# ---- Wayland ------------------------------------------------------------------------
# Both displays are offered, as on a desktop: the program chooses Wayland.
if [ $compositor = sway ]; then
  sway_input
  e2e_as_user env DISPLAY="$x_display" "$E2E_EXE"
  e2e_start "${CMD[@]}"
else
  e2e_start "$program"
  e2e_focus "$output"
  # The compositor takes the pointer's place as it enters its window.
  e2e_move $((width / 2)) $((height + 50))
  e2e_move $((width / 2)) $((height / 2))
fi
caption
[ -z "$(DISPLAY=${x_display:-$DISPLAY} xdotool search --pid "$E2E_PID" 2>/dev/null)" ] ||
  e2e_fail "the program made X windows: it runs on X11"
e2e_log "caption at $cx,$cy ${cw}x$ch"

measure
e2e_log "under $compositor: Game menu $game, Colors $colors"
near "the Game menu opened by Alt+G" "$game" "$ref_game"
near "Colors beside its item" "$colors" "$ref_colors"

if [ -n "$shots" ]; then
  keys alt+o Down Down Right
  settled >/dev/null
  if [ $compositor = sway ]; then
    cp "$E2E_OUT/shot.png" "$shots/$compositor-glint-colors.png"
  else
    read -r ow oh <<<"$(xwininfo -id "$output" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
    /usr/bin/convert "xwd:$E2E_SHOT" -crop "${ow}x$oh+0+0" +repage "$shots/$compositor-glint-colors.png" ||
      e2e_fail "convert"
  fi
  keys Escape Escape Escape
  closed
fi

read -r gx gy gw gh <<<"$ref_game"
pointer=yes
[ $compositor != sway ] || pointer=
# The title above the menu's first item; the pointer brought onto that item highlights it.
title_x=$((cx + gx + 15)) title_y=$((cy + gy - 12)) item_x=$((cx + gx + 20)) item_y=$((cy + gy + gh / 2))
open_by_click() {
  click $title_x $title_y
  point $item_x $item_y
  near "the Game menu opened by a click" "$(settled)" "$ref_game"
}
if [ -n "$pointer" ]; then
  open_by_click
  # A click on the minimise box closes the menu and nothing else: the window stays, active.
  main_caption="$cx $cy $cw $ch"
  click $((cx + cw - 28)) $((cy + ch / 2))
  closed
  e2e_expect "the caption after a click outside the menu" "$(e2e_find 000080)" "$main_caption"
fi

# New Game from the menu (with the mouse where there is one): the columns dropped are gone from the well. Its bottom edge is
# the lowest white at its left (the blocks' highlights lie above it).
shot
read -r _ top _ tall <<<"$("$E2E_XWDPIX" "$E2E_SHOT" find ffffff $((cx + 10)) $((cy + ch + 30)) 1 100000)"
[ -n "$tall" ] || e2e_fail "no well found"
well_bottom=$((top + tall - 1))
keys space
sleep 0.5
keys space
sleep 0.5
shot
band=($((cx + 10)) $((well_bottom - 40)) $((cw / 2 - 20)) 36)
e2e_expect "the well's bottom with the columns dropped" "$(e2e_rect "${band[@]}")" mixed
if [ -n "$pointer" ]; then
  open_by_click
  click $item_x $item_y
else
  keys alt+g n
fi
closed
e2e_expect "the well's bottom after New Game" "$(e2e_rect "${band[@]}")" c0c0c0
e2e_finish
