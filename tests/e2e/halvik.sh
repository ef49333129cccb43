#!/usr/bin/env bash
# End-to-end cases of halvik, the timed verbal test. Usage: halvik.sh CASE HALVIK
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2

red=ff0000 white=ffffff yellow=ffff00 cyan=00ffff grey=e0e0e0

# The main form's client area starts below its 1-pixel border and the 19-pixel menu bar.
cx=0 cy=0
at() { echo $((cx + $1)) $((cy + $2)); }          # client point -> screen point
pixel_at() { e2e_pixel $((cx + $1)) $((cy + $2)); }
wait_client_pixel() { e2e_wait_pixel $((cx + $1)) $((cy + $2)) "$3"; }
click_client() { e2e_click $((cx + $1)) $((cy + $2)); }

# 1 when the last screenshot has a yellow pixel (text drawn smooth: mostly yellow) in the
# rectangle X Y W H, else 0.
yellowish() {
  /usr/bin/convert "xwd:$E2E_SHOT" -crop "$3x$4+$1+$2" +repage \
    -fx '(r > 0.75 && g > 0.75 && b < 0.35) ? 1 : 0' -format '%[fx:maxima > 0.5 ? 1 : 0]' info:
}

# Answers the item shown and moves on with Enter.
answer() { e2e_type "$1"; e2e_key Return; }

case $case_name in
whole-test)
  [ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"
  e2e_xvfb 1024x768x24
  e2e_start "$program"
  # The backdrop covers the screen; the 800 x 600 form is centred over it.
  e2e_wait_until "backdrop and form" eval '[ "$(e2e_program_windows | tr "\n" " ")" = "1024x768+0+0 800x600+112+84 " ]'
  cx=113 cy=104
  wait_client_pixel 34 26 $grey                        # the instruction's box
  e2e_expect "backdrop outside the form" "$(e2e_rect 0 0 1024 84)$(e2e_rect 0 684 1024 84)" 000000000000
  e2e_expect "age box" "$(pixel_at 370 318)" $red

  # The focus waits in the age box: typing and Enter start the test with item 1.
  e2e_type 25
  e2e_key Return
  wait_client_pixel 372 258 $white                     # zadanidopln2(1)
  wait_client_pixel 340 320 $yellow                    # cara2(2)
  [ "$(pixel_at 370 318)" != $red ] || e2e_fail "the age box still shows"

  answer 'zát'
  wait_client_pixel 130 258 $white                     # item 2: zadanidopln(1) on the left
  answer 'tah'
  answer 'pír'
  answer 'poh'
  answer 'sou'
  answer 'užka'
  answer 'pic'                                         # item 7: a letter short
  answer 'keta'
  # Item 9: the list jumps to 8-15 (entry 1 is item 8, answered; entry 2 is item 9, framed).
  wait_client_pixel 652 268 $red
  e2e_expect "item 9's entry" "$(pixel_at 652 286)" $white
  e2e_expect "item 9's frame" "$(pixel_at 650 283)" 000000

  # Back to item 7 through the list: scrolled up one step, its first entry.
  click_client 727 271
  wait_client_pixel 652 268 $red                       # entry 1 is item 7 now
  click_client 684 274
  wait_client_pixel 370 320 $red                       # vysledekdopln, item 7's box
  e2e_key End BackSpace BackSpace BackSpace
  e2e_type 'pice'

  # The results, confirmed: 8 correct at 25 is "100 - 109".
  click_client $((656 + 36)) $((459 + 12))
  e2e_wait_window 'Dr\. Kvelo'
  e2e_key Return
  e2e_wait_gone 'Dr\. Kvelo'
  e2e_wait_find $cyan "$(at 122 210) 176 22"           # the fill up to 100
  e2e_expect "segment" "$(e2e_rect $((cx + 298)) $((cy + 210)) 36 2)" $yellow
  e2e_expect "frame after the segment" "$(pixel_at 334 211)" $white
  e2e_expect "highlight bar of row 4" "$(pixel_at 154 $((288 + 96 + 2)))$(pixel_at 478 $((288 + 96 + 14)))" $red$red
  e2e_expect "no highlight on row 3" "$(pixel_at 154 $((288 + 72 + 2)))" $white
  # The scale: yellow numbers "60" to "150" in their labels under the bar, none beside.
  for k in 0 1 2 3 4 5 6 7 8 9; do
    width=$([ $k -le 3 ] && echo 17 || echo 25)
    e2e_expect "yellow in meritko($k)" "$(yellowish $((cx + 128 + 40 * k)) $((cy + 240)) $width 17)" 1
  done
  e2e_expect "yellow between the bar and the scale" "$(yellowish $((cx + 120)) $((cy + 234)) 393 5)" 0
  ;;
backdrop-click)
  # Under a window manager a click on the black backdrop leaves the form in front and
  # active: the next letters go to the age box.
  e2e_xvfb 1024x768x24
  e2e_wm
  e2e_start "$program"
  e2e_wait_until "backdrop and form" eval '[ "$(e2e_program_windows | tr "\n" " ")" = "1024x768+0+0 800x600+112+84 " ]'
  cx=113 cy=104
  wait_client_pixel 34 26 $grey
  e2e_click 40 40                                      # the backdrop, left of the form
  e2e_click 1000 740                                   # and below it on the right
  wait_client_pixel 34 26 $grey                        # the form in front
  e2e_type 25
  e2e_key Return
  wait_client_pixel 372 258 $white                     # item 1: the age was taken
  e2e_expect "the form in front of the backdrop" "$(pixel_at 34 26) $(e2e_pixel 40 40)" "$grey 000000"
  # With the results question open the form stays in front too, under the question.
  click_client $((656 + 36)) $((459 + 12))             # VÝSLEDKY
  e2e_wait_window 'Dr\. Kvelo'
  e2e_click 40 40
  wait_client_pixel 34 26 $grey
  e2e_wait_window 'Dr\. Kvelo'
  ;;
question-fixed)
  # The results question cannot be moved: dragging its caption leaves it where it was.
  e2e_xvfb 1024x768x24
  e2e_wm
  e2e_start "$program"
  e2e_wait_until "backdrop and form" eval '[ "$(e2e_program_windows | tr "\n" " ")" = "1024x768+0+0 800x600+112+84 " ]'
  cx=113 cy=104
  e2e_type 25
  e2e_key Return
  wait_client_pixel 372 258 $white
  click_client $((656 + 36)) $((459 + 12))             # VÝSLEDKY
  e2e_wait_window 'Dr\. Kvelo'
  dialog=$E2E_WINDOW
  before=$(xdotool getwindowgeometry "$dialog" | tr -s ' ' | tr '\n' ' ')
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  e2e_drag $((X + 120)) $((Y + 8)) $((X + 320)) $((Y + 158))
  # Its "Ne" (184, 72 in the 359 x 115 client area) still where it was: the question
  # closes and the test goes on.
  sleep 0.3
  e2e_expect "the question's place" "$(xdotool getwindowgeometry "$dialog" | tr -s ' ' | tr '\n' ' ')" "$before"
  border=$(((WIDTH - 359) / 2))
  e2e_click $((X + border + 184 + 32)) $((Y + HEIGHT - 115 - border + 72 + 12))
  e2e_wait_gone 'Dr\. Kvelo'
  wait_client_pixel 372 258 $white
  ;;
clipboard)
  # Text another program put on the clipboard pastes into an answer box, held to what
  # typing could put there; what the box copies, other programs read.
  e2e_xvfb 1024x768x24
  command -v xclip >/dev/null || e2e_skip "xclip is not installed (./run test installs it)"
  e2e_start "$program"
  e2e_wait_until "backdrop and form" eval '[ "$(e2e_program_windows | tr "\n" " ")" = "1024x768+0+0 800x600+112+84 " ]'
  cx=113 cy=104
  e2e_type 25
  e2e_key Return
  wait_client_pixel 372 258 $white                     # item 1; its answer box has the focus
  printf 'z1á' | LC_ALL=C.UTF-8 xclip -selection clipboard -i
  e2e_key shift+Insert
  e2e_wait_pixel $((cx + 652)) $((cy + 268)) $red      # item 1 answered: red in the list
  e2e_key Home shift+End ctrl+c
  e2e_wait_until "the copy on the clipboard" eval '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "ZÁ" ]'
  ;;
narrow-screen)
  # 799 pixels at 96 dots per inch is less than 12000 twips: only the error dialog.
  e2e_xvfb 799x600x24
  e2e_start "$program"
  e2e_wait_window 'Chyba'
  windows=$(e2e_program_windows)
  [ "$(wc -l <<<"$windows")" -eq 1 ] || e2e_fail "windows shown: $windows"
  e2e_key Return                                       # its "Ok"
  for _ in $(seq $((E2E_TIMEOUT * 20))); do e2e_running || break; sleep 0.05; done
  e2e_running && e2e_fail "the program still runs after Ok"
  wait "$E2E_PID"; status=$?
  E2E_PID=
  e2e_expect "exit status" "$status" 0
  grep -q 'Sanitizer' "$E2E_OUT/program.log" && e2e_fail "sanitizer report"
  e2e_log "passed"
  exit 0
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
e2e_finish
