#!/usr/bin/env bash
# End-to-end cases of the SDL host itself, on host_probe (a window that prints
# every event it gets). Usage: host_probe.sh CASE PROBE
source "$(dirname "$0")/lib.sh"
case_name=$1 probe=$2

main_colour=204080 owned_colour=c8a028 popup_colour=28b45a

start_window() { # the probe's window at 100,80, 200 x 150
  e2e_xvfb 640x480x24
  e2e_start "$probe" window 100 80 200 150
  e2e_wait_window 'host probe'
  e2e_wait_log '^FocusIn window=1 '
}

case $case_name in
placement)
  start_window
  e2e_wait_rect 100 80 200 150 "$main_colour"
  e2e_expect "left of the window" "$(e2e_pixel 99 80)" 000000
  e2e_expect "above the window" "$(e2e_pixel 100 79)" 000000
  e2e_expect "right of the window" "$(e2e_pixel 300 229)" 000000
  e2e_expect "below the window" "$(e2e_pixel 299 230)" 000000
  ;;
keys)
  start_window
  e2e_key Left KP_Left KP_Up KP_Enter Return Pause F10 Escape BackSpace Delete Home End a 7 shift+b ctrl+c
  e2e_wait_log '^KeyUp .* key=17 '
  got=$(grep '^KeyDown' "$E2E_OUT/program.log" | sed -E 's/.* key=([0-9]+) mods=([0-9]+).*/\1:\2/' | tr '\n' ' ')
  e2e_expect "key codes" "$got" "37:0 37:0 38:0 13:0 13:0 19:0 121:0 27:0 8:0 46:0 36:0 35:0 65:0 55:0 16:1 66:1 17:2 67:2 "
  ;;
czech-text)
  start_window
  e2e_type 'Žluťoučký kůň úpěl ďábelské ódy'
  e2e_wait_log '^Text .* text=y '
  got=$(grep '^Text' "$E2E_OUT/program.log" | sed -E 's/.* text=(.*) pos=.*/\1/' | tr -d '\n')
  e2e_expect "typed text" "$got" 'Žluťoučký kůň úpěl ďábelské ódy'
  ;;
held-key)
  start_window
  e2e_keydown Right
  e2e_wait_log '^KeyDown .* key=39 .* repeat=1 ' 3
  e2e_keyup Right
  e2e_wait_log '^KeyUp .* key=39 '
  e2e_expect "first press" "$(grep -m1 '^KeyDown' "$E2E_OUT/program.log" | grep -c 'repeat=0')" 1
  ;;
pad-repeat)
  # A game pad's held direction repeats at the desktop's typematic delay and rate, here
  # set to 300 ms and 20 a second (the X server's own are 660 ms and 25).
  start_window
  xset r rate 300 20 || e2e_fail "xset r rate"
  e2e_key j
  e2e_wait_log '^pad attached'
  sleep 1.5 # the host looks for pads once a second
  e2e_key k
  e2e_wait_log '^PadDown window=1 .* repeat=1 .* pad=4 ' 4
  e2e_key l
  e2e_wait_log '^PadUp window=1 .* pad=4 '
  at=($(grep '^PadDown' "$E2E_OUT/program.log" | sed -E 's/.* at=([0-9]+).*/\1/'))
  delay=$((at[1] - at[0])) fourth=$((at[4] - at[0]))
  e2e_log "first repeat $delay ms after the press, the fourth $fourth ms after it"
  [ $delay -ge 300 ] && [ $delay -lt 600 ] || e2e_fail "the first repeat came $delay ms after the press"
  # Each repeat is due an interval after the one before, never earlier.
  [ $fourth -ge 450 ] || e2e_fail "the fourth repeat came $fourth ms after the press, faster than 20 a second"
  ;;
focus-back)
  # A window that took the focus closes: its owner gets it back, and the
  # owner's pixels under it are shown again.
  start_window
  e2e_key d
  e2e_wait_log '^FocusIn window=2 '
  e2e_wait_rect 120 100 60 40 "$owned_colour"
  e2e_key Escape
  e2e_wait_log '^KeyDown window=2 key=27 '
  e2e_wait_log '^FocusIn window=1 ' 2
  e2e_key x
  e2e_wait_log '^KeyDown window=1 key=88 '
  e2e_wait_rect 100 80 200 150 "$main_colour"
  ;;
popup-keeps-focus)
  start_window
  e2e_key p
  e2e_wait_rect 250 90 40 30 "$popup_colour"
  e2e_key y
  e2e_wait_log '^KeyDown window=1 key=89 '
  e2e_expect "focus changes" "$(e2e_log_count '^Focus(In|Out) window=')" 1
  e2e_key h
  e2e_wait_rect 100 80 200 150 "$main_colour"
  ;;
click)
  start_window
  e2e_click 130 95
  e2e_wait_log '^MouseUp window=1 .* pos=30,15 button=1'
  e2e_wait_log '^MouseDown window=1 .* pos=30,15 button=1'
  e2e_click 150 100 3
  e2e_wait_log '^MouseUp window=1 .* pos=50,20 button=3'
  ;;
windows-churn)
  # Menus opened and closed one after the other: a closing window must never
  # take the program down (SDL's wake-up message to a window just destroyed).
  start_window
  keys=()
  for _ in $(seq 40); do keys+=(p h); done
  xdotool key --delay 40 "${keys[@]}" || e2e_fail "xdotool key"
  e2e_wait_log '^KeyDown window=1 key=72 ' 40
  ;;
move)
  # Moved and resized by the program, then made to fill the screen.
  start_window
  e2e_key m
  e2e_wait_rect 300 200 120 90 "$main_colour"
  e2e_expect "where it was" "$(e2e_rect 100 80 200 120)" 000000
  e2e_expect "around the new place" "$(e2e_pixel 299 200)$(e2e_pixel 420 289)" 000000000000
  e2e_key f
  e2e_wait_rect 0 0 640 480 "$main_colour"
  # Moved by someone else (a window manager): the program hears of it; its
  # own moves are not reported back to it.
  xdotool windowmove "$E2E_WINDOW" 200 150 || e2e_fail "xdotool windowmove"
  e2e_wait_log '^Moved window=1 .* pos=200,150 '
  e2e_expect "moves reported" "$(e2e_log_count '^Moved')" 1
  ;;
dpi)
  # The stated Xft.dpi wins; else the X server's figure; 1000 pixels at 120
  # dots per inch must come out as exactly 12000 twips.
  e2e_xvfb 1000x700x24 120
  "$probe" info >"$E2E_OUT/info.txt" 2>&1 || e2e_fail "probe info: $(cat "$E2E_OUT/info.txt")"
  e2e_expect "screen" "$(grep '^screen' "$E2E_OUT/info.txt")" "screen 0 0 1000 700"
  e2e_expect "dpi of the server" "$(grep '^dpi' "$E2E_OUT/info.txt")" "dpi 120"
  echo 'Xft.dpi: 144' | xrdb -nocpp -merge || e2e_fail "xrdb"
  "$probe" info >"$E2E_OUT/info.txt" 2>&1 || e2e_fail "probe info: $(cat "$E2E_OUT/info.txt")"
  e2e_expect "stated dpi" "$(grep '^dpi' "$E2E_OUT/info.txt")" "dpi 144"
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
if [ -n "$E2E_PID" ]; then e2e_finish; else e2e_log passed; fi
