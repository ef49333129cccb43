#!/usr/bin/env bash
# End-to-end cases of the layer on the SDL host, on layer_demo (see its source
# for what it shows). Usage: layer_demo.sh CASE DEMO
source "$(dirname "$0")/lib.sh"
case_name=$1 demo=$2

teal=008080 red=ff0000 yellow=ffff00 magenta=ff00ff

start_demo() {
  e2e_xvfb 800x600x24
  e2e_start "$demo"
  e2e_wait_window 'Layer demo'
  main_window=$E2E_WINDOW
  e2e_wait_until "the red square" square_shown
  square0=$square
}

# Sets $square to "X Y" of the red square in the last shot; fails unless it is
# exactly one 40 x 40 block of red.
square_shown() {
  local found
  found=$(e2e_find $red)
  [ "$found" != none ] || return 1
  set -- $found
  [ "$3 $4" = "40 40" ] && [ "$(e2e_rect "$1" "$2" 40 40)" = $red ] || return 1
  square="$1 $2"
}
square_at() { square_shown && [ "$square" = "$1" ]; }
moved() { # "X Y" of the square moved DX DY from where it started
  local dx=$1 dy=$2
  set -- $square0
  echo "$(($1 + dx)) $(($2 + dy))"
}

colour_shown() { [ "$(e2e_find "$1")" != none ]; }

open_dialog() {
  e2e_key d
  e2e_wait_window 'Demo dialog'
  e2e_wait_until "the yellow dialog" colour_shown $yellow
}

# C switches the dialog's colour: once it has, every key and click sent before
# has been handled, and the owner's square must not have moved.
dialog_still_has_keys() {
  e2e_key c
  e2e_wait_until "the dialog turned magenta" colour_shown $magenta
  square_at "$square0" || e2e_fail "the disabled owner moved its square to $square"
}

case $case_name in
appears)
  start_demo
  geometry=$(xdotool getwindowgeometry "$main_window" | tr -s ' ' | tr '\n' ' ')
  case $geometry in
    *"Position: 100,80 "*"Geometry: 400x300 "*) ;;
    *) e2e_fail "window geometry: $geometry" ;;
  esac
  e2e_expect "outside the window" "$(e2e_pixel 99 80)$(e2e_pixel 100 79)$(e2e_pixel 500 379)$(e2e_pixel 499 380)" \
    000000000000000000000000
  # The frame's outer edge is light at the top left (its bottom right is a black shadow).
  [ "$(e2e_pixel 100 80)" != 000000 ] && [ "$(e2e_pixel 498 378)" != 000000 ] || e2e_fail "no frame at the window's corners"
  # The client area is teal (its top-left corner may blink), the square 20 pixels into it.
  set -- $(e2e_find $teal)
  client_x=$1 client_y=$2
  e2e_expect "square in the client area" "$square0" "$((client_x + 20)) $((client_y + 20))"
  e2e_expect "teal left of the square" "$(e2e_rect $((client_x + 11)) $((client_y + 20)) 9 40)" $teal
  e2e_expect "teal right of the square" "$(e2e_rect $((client_x + 60)) $((client_y + 11)) 100 100)" $teal
  ;;
keys-move)
  start_demo
  e2e_key Right
  e2e_wait_until "square moved right" square_at "$(moved 10 0)"
  e2e_key Down Down
  e2e_wait_until "square moved down" square_at "$(moved 10 20)"
  e2e_key KP_Left Left KP_Up
  e2e_wait_until "keypad arrows moved it" square_at "$(moved -10 10)"
  ;;
held-key)
  # One press, then the keyboard's repeats: at least three more steps.
  start_demo
  set -- $square0
  x0=$1
  far_enough() { square_shown && set -- $square && [ "$1" -ge $((x0 + 40)) ]; }
  e2e_keydown Right
  e2e_wait_until "held key moved the square several steps" far_enough
  e2e_keyup Right
  ;;
modal)
  # Keys and clicks meant for the owner do nothing while the dialog is open;
  # once it is closed, the owner has the keyboard again.
  start_demo
  open_dialog
  e2e_key Right Down
  e2e_click 150 150 # the owner's client area, beside the dialog
  e2e_key Right
  dialog_still_has_keys
  e2e_key Escape
  e2e_wait_gone 'Demo dialog'
  e2e_key Right
  e2e_wait_until "keys reach the owner again" square_at "$(moved 10 0)"
  ;;
modal-owner-focused)
  # A window manager may give the X focus to the disabled owner (a click on
  # it): its keys still do nothing there, the dialog keeps working.
  start_demo
  open_dialog
  xdotool windowfocus "$main_window" || e2e_fail "xdotool windowfocus"
  e2e_key Right
  dialog_still_has_keys
  e2e_key Escape
  e2e_wait_gone 'Demo dialog'
  e2e_key Left
  e2e_wait_until "keys reach the owner again" square_at "$(moved -10 0)"
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
if [ -n "$E2E_PID" ]; then e2e_finish; else e2e_log passed; fi
