#!/usr/bin/env bash
# End-to-end cases of the forms runtime on forms_demo (see its source for what it
# shows). Usage: forms_demo.sh CASE DEMO
source "$(dirname "$0")/lib.sh"
case_name=$1 demo=$2

info_back=ffffe1 # the tooltip's background

start_demo() {
  e2e_xvfb 800x600x24
  e2e_start "$demo"
  e2e_wait_window 'Forms demo'
  e2e_wait_log '^ready$'
  read -r _ client_x client_y < <(grep -m1 '^client ' "$E2E_OUT/program.log")
  read -r _ probe_x probe_y _ normal _ disabled _ pressed < <(grep -m1 '^probe ' "$E2E_OUT/program.log")
  [ -n "$pressed" ] || e2e_fail "no probe point printed"
  e2e_wait_pixel "$probe_x" "$probe_y" "$normal"
}

# The START button's middle and the arrow button beside it, on the screen.
start_x() { echo $((client_x + 40 + 36)); }
start_y() { echo $((client_y + 120 + 12)); }

case $case_name in
czech-typing)
  # Typed letters reach the program through KeyPress in code page 1250; its filter
  # turns them into capitals and drops the digit.
  start_demo
  e2e_type 'žář1ůk'
  e2e_wait_log '^Change ŽÁŘŮK$'
  seen=$(grep '^KeyPress' "$E2E_OUT/program.log" | sed 's/^KeyPress //' | tr '\n' ',')
  e2e_expect "codes seen by KeyPress" "$seen" '158 -> 142,225 -> 193,248 -> 216,49 -> 0,249 -> 217,107 -> 75,'
  e2e_expect "changes" "$(e2e_log_count '^Change ')" 5
  ;;
picture-button)
  # Normal, pressed while held, normal again when released off it, disabled; the
  # tooltip once the pointer rests on it, gone when it leaves.
  start_demo
  e2e_move "$(start_x)" "$(start_y)"
  e2e_wait_until "the tooltip" eval '[ "$(e2e_find $info_back)" != none ]'
  e2e_move $((client_x + 200)) $((client_y + 180))
  e2e_wait_until "the tooltip gone" eval '[ "$(e2e_find $info_back)" = none ]'
  e2e_move "$probe_x" "$probe_y"
  xdotool mousedown 1 || e2e_fail "mousedown"
  e2e_wait_pixel "$probe_x" "$probe_y" "$pressed"
  e2e_move $((client_x + 200)) $((client_y + 180))
  e2e_wait_pixel "$probe_x" "$probe_y" "$normal"
  xdotool mouseup 1 || e2e_fail "mouseup"
  e2e_click $((client_x + 130 + 16)) $((client_y + 120 + 12)) # the arrow disables START
  e2e_wait_log '^start disabled$'
  e2e_wait_pixel "$probe_x" "$probe_y" "$disabled"
  e2e_expect "no dialog from the disabled button" "$(e2e_log_count '^dialog open$')" 0
  ;;
modal)
  # While the dialog is open the owner takes no keys and no clicks, and its timer
  # keeps ticking; Enter presses the dialog's Ok, and the owner has the keys again.
  start_demo
  e2e_click "$(start_x)" "$(start_y)"
  e2e_wait_window 'Dialog demo'
  e2e_wait_log '^dialog open$'
  ticks=$(e2e_log_count '^tick ')
  e2e_click $((client_x + 245)) $((client_y + 28)) # the owner's answer box
  e2e_type 'ab'
  e2e_key ctrl+d
  e2e_wait_log "^tick $((ticks + 2))\$"
  e2e_key Return
  e2e_wait_log '^dialog closed$'
  e2e_wait_gone 'Dialog demo'
  e2e_expect "keys reaching the owner while the dialog was open" "$(e2e_log_count '^KeyPress')" 0
  e2e_expect "dialogs opened" "$(e2e_log_count '^dialog open$')" 1
  e2e_type 'x'
  e2e_wait_log '^Change X$'
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
e2e_finish
