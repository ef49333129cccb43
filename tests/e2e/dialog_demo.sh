#!/usr/bin/env bash
# End-to-end cases of menus and dialogs on the SDL host, on dialog_demo (see its
# source for what it shows). Usage: dialog_demo.sh CASE DEMO
source "$(dirname "$0")/lib.sh"
case_name=$1 demo=$2

red=ff0000 green=00ff00 black=000000 white=ffffff teal=008080

start_demo() {
  e2e_xvfb 1024x768x24
  e2e_start "$demo"
  e2e_wait_window 'Dialog demo'
  e2e_wait_log '^item Help '
  e2e_wait_until "the red bar of 5 units" bar_width_is 50
  set -- $(e2e_find $red)
  client_x=$(($1 - 20)) client_y=$(($2 - 20)) # the bar is at (20, 20) in the client area
}

# The program prints "item NAME L T R B" and "control ID L T R B" (screen rectangles).
rect_of() { grep -E "^$1 $2 " "$E2E_OUT/program.log" | tail -n1 | cut -d' ' -f3-; }
centre_of() { set -- $(rect_of "$1" "$2"); echo "$((($1 + $3) / 2)) $((($2 + $4) / 2))"; }
click_at() { set -- $1; e2e_click "$1" "$2"; }

bar_width_is() { local want=$1; set -- $(e2e_find $red); [ "${3:-}" = "$want" ]; }
square_is() { [ "$(e2e_rect $((client_x + 20)) $((client_y + 60)) 30 30)" = "$1" ]; }
blink_is() { [ "$(e2e_rect "$client_x" "$client_y" 10 10)" = "$1" ]; }

# The blinking square turns white and back: the window's timer is being dispatched.
still_ticking() {
  e2e_wait_until "the blink turned white" blink_is $white
  e2e_wait_until "the blink turned teal" blink_is $teal
}

open_settings_by_mouse() {
  local dialogs_before
  dialogs_before=$(e2e_log_count '^control 202 ')
  click_at "$(centre_of item File)"
  # The pop-up opens below the item; its first item, "Settings...", 3 pixels into its frame.
  set -- $(rect_of item File)
  e2e_click $(($1 + 30)) $(($4 + 3 + 8))
  e2e_wait_window 'Demo settings'
  e2e_wait_log '^control 202 ' $((dialogs_before + 1))
}

case $case_name in
keyboard-and-mouse)
  # The settings dialog opened from the menu with the mouse, used with keys and clicks,
  # accepted with Enter; the menu used with the keyboard; a greyed item does nothing.
  start_demo
  open_settings_by_mouse
  still_ticking
  e2e_key Right Right Right          # the scroll bar has the focus: 5 -> 8
  set -- $(rect_of control 202)
  # Its right arrow, twice: 9, 10 (not twice at one point: a synced move there never ends).
  e2e_click $(($3 - 5)) $((($2 + $4) / 2))
  e2e_click $(($3 - 6)) $((($2 + $4) / 2))
  e2e_key Tab space                  # Sound off
  click_at "$(centre_of control 203)" # on again
  e2e_key space                      # and off
  e2e_key Return                     # OK, the default button
  e2e_wait_gone 'Demo settings'
  e2e_wait_until "the bar shows 10 units" bar_width_is 100
  e2e_wait_until "the sound square is black" square_is $black
  # The owner has the keyboard back: Alt+O, S toggles Sound through the menu.
  e2e_key alt+o s
  e2e_wait_until "Sound on again from the menu" square_is $green
  # Pause is greyed: its mnemonic does nothing; Escape twice leaves the menu.
  e2e_key alt+o p Escape Escape alt+o s
  e2e_wait_until "Sound off: the menu still works after the greyed item" square_is $black
  ;;
cancel-and-close)
  # Escape and the close box cancel; the dialog opened from the keyboard; the timer
  # runs behind an open menu too; the owner gets its keys back each time.
  start_demo
  e2e_key alt+f Return
  e2e_wait_window 'Demo settings'
  e2e_key End Escape                  # 20, then cancelled
  e2e_wait_gone 'Demo settings'
  e2e_key alt+o s
  e2e_wait_until "Sound off from the menu" square_is $black
  bar_width_is 50 || e2e_fail "Cancel changed the value"
  open_settings_by_mouse
  e2e_key Home
  set -- $(rect_of control 2)         # Cancel, clicked with the mouse
  e2e_click $((($1 + $3) / 2)) $((($2 + $4) / 2))
  e2e_wait_gone 'Demo settings'
  bar_width_is 50 || e2e_fail "Cancel changed the value"
  e2e_key alt+h                       # the Help pop-up stays open while the timer ticks
  still_ticking
  e2e_key Escape Escape alt+o s
  e2e_wait_until "Sound on from the menu" square_is $green
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
if [ -n "$E2E_PID" ]; then e2e_finish; else e2e_log passed; fi
