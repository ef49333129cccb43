#!/usr/bin/env bash
# End-to-end cases of the game on the SDL host. Usage: glint.sh CASE GLINT
# Each case starts the game on a fresh home folder with empty registry roots.
source "$(dirname "$0")/lib.sh"
case_name=$1 glint=$2

bg=c0c0c0     # the menu colour: the empty well
black=000000  # the hidden blocks of a paused game
screen=1024x768x24

# The well's cells are read with one ImageMagick run per screenshot.
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home
export WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
settings_file="$WIN32_REGISTRY_HKCU/Software/Prism Stacks 1.0/Settings.REG_NONE"

# The layer's frame: 3 pixels of border, 40 above the client area (caption and menu bar).
frame_left=3 frame_top=40

# store_settings W H COLORS MASS LENGTH SOUND NEXT: the stored value before the start.
store_settings() {
  local v bytes=
  mkdir -p "$(dirname "$settings_file")"
  for v in "$@"; do bytes+=$(printf '\\x%02x\\x00\\x00\\x00' "$v"); done
  printf "$bytes" >"$settings_file"
}

# start_game COLUMNS ROWS: starts the game for a well of that size and learns where its
# window and board are.
start_game() {
  cols=$1 rows=$2
  e2e_start "$glint"
  e2e_wait_window 'Prism Stacks 1\.2'
  window_seen=$(date +%s%N)
  main_window=$E2E_WINDOW
  # Where the layout puts it: the cell size that fits the work area (the whole screen here).
  local aw=$((1024 - 6 - 185)) ah=$((768 - 43 - 20))
  cell=$((aw / cols < ah / rows ? aw / cols : ah / rows))
  local h=$((rows * cell + 20))
  [ $h -ge 388 ] || h=388
  win_w=$((6 + cols * cell + 185)) win_h=$((43 + h))
  win_x=$(((1024 - win_w) / 2)) win_y=$(((768 - win_h) / 2))
  e2e_wait_until "the window centred at $win_x,$win_y, $win_w x $win_h" geometry_is $win_x $win_y $win_w $win_h
  # The board's client area: 5, 10 into the main window's, inside a one-pixel edge.
  board_x=$((win_x + frame_left + 6)) board_y=$((win_y + frame_top + 11))
  # The score list: below the panels, right of the board.
  list_x=$((win_x + frame_left + cols * cell + 15)) list_y=$((win_y + frame_top + 170))
}

geometry_is() {
  local g
  g=$(xdotool getwindowgeometry "$main_window" 2>/dev/null | tr -s ' ' | tr '\n' ' ')
  case $g in *"Position: $1,$2 "*"Geometry: $3x$4 "*) return 0 ;; esac
  return 1
}

# The colours of the well's cells from the last shot, row by row from the top: one
# picture reader run for all of them.
read_cells() {
  local c t format=
  for ((t = 0; t < rows; t++)); do
    for ((c = 0; c < cols; c++)); do
      format+="%[hex:p{$((board_x + c * cell + cell / 2)),$((board_y + t * cell + cell / 2))}] "
    done
  done
  cells=($(/usr/bin/convert "xwd:$E2E_SHOT" -format "$format" info: | tr 'A-F' 'a-f'))
  [ ${#cells[@]} -eq $((rows * cols)) ]
}
cell_at() { echo "${cells[$(($2 * cols + $1))]}"; } # column, row from the top

# The falling column in an otherwise empty well, from the last shot: $col is its board
# column, $top the row of its top block from the top of the well (visible blocks only),
# $colours their colours from the top down. False when no block is in view.
read_column() {
  local c t p
  col= top= colours=
  read_cells || return 1
  for ((t = 0; t < rows; t++)); do
    for ((c = 0; c < cols; c++)); do
      [ "$(cell_at $c $t)" = $bg ] || { col=$c; break 2; }
    done
  done
  [ -n "$col" ] || return 1
  for ((t = 0; t < rows; t++)); do
    p=$(cell_at "$col" "$t")
    if [ "$p" != $bg ]; then
      [ -n "$top" ] || top=$t
      colours+="$p "
    elif [ -n "$top" ]; then
      break
    fi
  done
  colours=${colours% }
}
column_of_three() { read_column && [ "$(wc -w <<<"$colours")" = 3 ]; }
column_is() { read_column && [ "$col" = "$1" ] && [ "$colours" = "$2" ]; }
column_at() { read_column && [ "$col" = "$1" ]; }

# Colours of the three blocks after a move, from the top: rotated up, down, ends swapped.
up() { set -- $1; echo "$2 $3 $1"; }
down() { set -- $1; echo "$3 $1 $2"; }
swapped() { set -- $1; echo "$3 $2 $1"; }

bottom_is() { # the three cells at the bottom of column $1 show the colours $2
  read_cells || return 1
  [ "$(cell_at "$1" $((rows - 3))) $(cell_at "$1" $((rows - 2))) $(cell_at "$1" $((rows - 1)))" = "$2" ]
}

# The first rows of the score list, as a fingerprint of their pixels.
list_rows() { /usr/bin/convert "xwd:$E2E_SHOT" -crop "165x50+$list_x+$list_y" +repage rgb:- | md5sum | cut -d' ' -f1; }

stored_settings() { od -An -v -w28 -t d4 "$settings_file" | tr -s ' ' | sed 's/^ //;s/ $//'; }

visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

case $case_name in
starts)
  # The first start: the window centred and sized for the screen, the first column in
  # the top row within a second (the fall timer's first tick), the defaults stored.
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "a block in the top row" read_column
  elapsed=$((($(date +%s%N) - window_seen) / 1000000))
  e2e_log "first block in view $elapsed ms after the window"
  e2e_expect "row of the first block" "$top" 0
  # The first tick comes one second after the game starts; screenshots take their time.
  [ "$elapsed" -le 2000 ] || e2e_fail "the first block took $elapsed ms"
  e2e_expect "stored settings" "$(stored_settings)" "6 18 6 3 3 1 1"
  e2e_expect "size of the stored settings" "$(stat -c %s "$settings_file")" 28
  ;;
keys)
  # Left, Right, Up, Down, Enter and Space as the key table says.
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "the whole column in view" column_of_three
  c0=$col three=$colours
  if [ "$c0" -gt 0 ]; then side=Left step=-1; else side=Right step=1; fi
  e2e_key $side
  e2e_wait_until "$side moved the column" column_is $((c0 + step)) "$three"
  [ $side = Left ] && back=Right || back=Left
  e2e_key $back
  e2e_wait_until "$back moved it back" column_is "$c0" "$three"
  e2e_key Up
  e2e_wait_until "Up rotated the colours upwards" column_is "$c0" "$(up "$three")"
  three=$(up "$three")
  e2e_key Down Down
  e2e_wait_until "Down rotated them downwards" column_is "$c0" "$(down "$(down "$three")")"
  three=$(down "$(down "$three")")
  e2e_key Return
  e2e_wait_until "Enter swapped the end colours" column_is "$c0" "$(swapped "$three")"
  three=$(swapped "$three")
  set -- $three
  if [ "$1" = "$2" ] && [ "$2" = "$3" ]; then
    e2e_log "three equal colours: the drop removes them"
    e2e_key space
    e2e_wait_until "Space dropped and removed the column" bottom_is "$c0" "$bg $bg $bg"
  else
    e2e_key space
    e2e_wait_until "Space dropped the column to the bottom" bottom_is "$c0" "$three"
  fi
  ;;
pause)
  # The Pause key shows the pause box and black tiles; the fall stops; a key resumes.
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "the whole column in view" column_of_three
  three=$colours
  e2e_key Pause
  e2e_wait_window 'Prism Stacks'
  e2e_wait_until "black tiles" column_is "$col" "$black $black $black"
  paused_top=$top
  sleep 2.5
  e2e_shot
  read_column
  e2e_expect "row of the paused column after two ticks' time" "$top" "$paused_top"
  e2e_key a
  e2e_wait_gone 'Prism Stacks'
  e2e_wait_until "the colours back" column_is "$col" "$three"
  e2e_wait_until "falling again" eval 'read_column && [ "$top" -gt "$paused_top" ]'
  ;;
key-after-box)
  # The first arrow key right after the pause box or About closes moves the column,
  # long before the next tick could give the board the keyboard back.
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "the whole column in view" column_of_three
  for box in pause about pause about; do
    e2e_wait_until "the column in view" column_of_three
    c0=$col
    if [ "$c0" -gt 0 ]; then side=Left step=-1; else side=Right step=1; fi
    if [ $box = pause ]; then
      e2e_key Pause
      e2e_wait_window 'Prism Stacks'
      e2e_key a
      e2e_wait_gone 'Prism Stacks'
    else
      e2e_key alt+h Up Return
      e2e_wait_window About
      e2e_key a
      e2e_wait_gone About
    fi
    closed=$(date +%s%N)
    e2e_key $side
    e2e_wait_until "$side after the $box box moved the column" column_at $((c0 + step))
    e2e_log "$box: the key after the box moved the column $((($(date +%s%N) - closed) / 1000000)) ms after"
  done
  ;;
changed-key)
  # Move left given to the A key in "Control keys" (by keyboard: Tab to its key cap,
  # Space, then the key, Enter for OK) is kept: after a restart A moves the column and
  # Left does not.
  controls_file="$(dirname "$settings_file")/Controls.REG_NONE"
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "a block in view" read_column
  e2e_key alt+h Return
  e2e_wait_window 'Control keys'
  e2e_key Tab Tab Tab space a Return
  e2e_wait_gone 'Control keys'
  e2e_expect "the stored keys" "$(od -An -v -w36 -t d4 "$controls_file" | tr -s ' ' | sed 's/^ //;s/ $//')" \
    "65 39 38 40 13 32 19 0 0"
  e2e_expect "size of the stored settings" "$(stat -c %s "$settings_file")" 28
  e2e_finish
  start_game 6 18
  e2e_wait_until "the whole column in view" column_of_three
  c0=$col
  if [ "$c0" -eq 0 ]; then # it came in at the left wall: Right, still its key, makes room
    e2e_key Right
    e2e_wait_until "Right moved the column off the wall" column_at 1
    c0=1
  fi
  e2e_key Left a
  e2e_wait_until "A moved the column one column left, Left not at all" column_at $((c0 - 1))
  sleep 0.3
  e2e_shot
  column_at $((c0 - 1)) || e2e_fail "the column moved on to $col"
  ;;
settings)
  # The settings dialog widens the well to 20 columns: a new layout and a new game.
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "a block in view" read_column
  e2e_key alt+o g
  e2e_wait_window 'Game Settings'
  e2e_key Tab Tab Tab Tab Tab End Return # to the width bar, its maximum, OK
  e2e_wait_gone 'Game Settings'
  cols=20
  e2e_wait_until "the window laid out for 20 columns" geometry_is 26 1 971 765
  board_x=$((26 + frame_left + 6))
  e2e_wait_until "the new game's first block" read_column
  e2e_expect "stored settings unchanged by OK" "$(stored_settings)" "6 18 6 3 3 1 1"
  ;;
dialog-drag)
  # Under a window manager a dialog's caption still moves it.
  e2e_xvfb $screen
  e2e_wm
  e2e_start "$glint"
  e2e_wait_window 'Prism Stacks 1\.2'
  e2e_key alt+o g
  e2e_wait_window 'Game Settings'
  dialog=$E2E_WINDOW
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  e2e_drag $((X + 60)) $((Y + 9)) $((X + 160)) $((Y + 59))
  e2e_wait_until "the dialog moved by 100, 50" eval \
    '[ "$(xdotool getwindowgeometry "$dialog" | grep -o "Position: [0-9,]*")" = "Position: $((X + 100)),$((Y + 50))" ]'
  e2e_key Escape
  e2e_wait_gone 'Game Settings'
  ;;
lost-click)
  # A click that closes the pause box, then at once a click on the menu bar: the menu
  # opens every time (a press that closes a window must not take the next one with it).
  e2e_xvfb $screen
  e2e_start "$glint"
  e2e_wait_window 'Prism Stacks 1\.2'
  main_window=$E2E_WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  bar_x=$((X + frame_left + 15)) bar_y=$((Y + frame_top - 9)) # "Game" on the menu bar
  for ((round = 1; round <= 20; round++)); do
    e2e_key Pause
    e2e_wait_window 'Prism Stacks'
    eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
    xdotool mousemove --sync $((X + 40)) $((Y + 40)) click 1 mousemove $bar_x $bar_y click 1
    # The drop-down is a window of its own.
    e2e_wait_until "round $round: the menu open" eval \
      '[ "$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l)" -ge 2 ]'
    e2e_key Escape Escape
    e2e_wait_until "round $round: the menu closed" eval \
      '[ "$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l)" -eq 1 ]'
  done
  ;;
name)
  # A good game on a small well asks for a name; the table shows it after New Game and
  # after a restart. A game without points ends in a box instead: then play again.
  e2e_xvfb $screen
  store_settings 3 5 3 3 1 1 1
  start_game 3 5
  e2e_wait_until "a block in view" read_column
  empty_rows=$(list_rows)
  asked=
  for ((i = 0; i < 120; i++)); do
    if visible 'Game over'; then asked=1; break; fi
    if visible 'Prism Stacks'; then
      e2e_log "a game without points; another one"
      e2e_key Return
      e2e_wait_gone 'Prism Stacks'
      e2e_key alt+g n
    fi
    e2e_key space
    sleep 0.3
  done
  [ -n "$asked" ] || e2e_fail "no game ended with a good score"
  e2e_type Tester
  e2e_key Return
  e2e_wait_gone 'Game over'
  e2e_wait_until "the name in the table" eval '[ "$(list_rows)" != "$empty_rows" ]'
  # The list is repainted row by row after the dialog closes: read it once it holds still.
  named_rows=
  e2e_wait_until "the table at rest" eval 'rows=$(list_rows); [ "$rows" = "$named_rows" ] || { named_rows=$rows; false; }'
  table="$WIN32_REGISTRY_HKLM/Software/Prism Stacks 1.0/Scores/3.5.3.3.1/@.REG_NONE"
  e2e_expect "stored table size" "$(stat -c %s "$table")" 320
  e2e_expect "stored name" "$(head -c 6 "$table")" Tester
  e2e_key alt+g n
  # The menu closing repaints over the list; on a busy machine that can take a while.
  e2e_wait_until "the table after New Game" eval '[ "$(list_rows)" = "$named_rows" ]'
  e2e_finish
  e2e_start "$glint"
  e2e_wait_window 'Prism Stacks 1\.2'
  main_window=$E2E_WINDOW
  e2e_wait_until "the table after a restart" eval '[ "$(list_rows)" = "$named_rows" ]'
  ;;
symbols)
  # "Symbols on blocks", ticked through the Options menu, draws the blocks' shapes (black or
  # white in every block's centre), is stored beside the settings, and holds after a restart.
  symbols_file="$(dirname "$settings_file")/Symbols.REG_NONE"
  # A block is in view and every block's centre is (or is not, with "plain") a shape's ink.
  blocks_show_shapes() {
    local centres
    read_cells || return 1
    centres=$(printf '%s\n' "${cells[@]}" | grep -v "^$bg\$" | grep .) || return 1
    if [ "${1:-}" = plain ]; then
      ! grep -qE '^(000000|ffffff)$' <<<"$centres"
    else
      ! grep -qvE '^(000000|ffffff)$' <<<"$centres"
    fi
  }
  e2e_xvfb $screen
  start_game 6 18
  e2e_wait_until "blocks in their plain colours" blocks_show_shapes plain
  [ -e "$symbols_file" ] && e2e_fail "the choice was stored before it was made"
  # Options: the last item, reached by wrapping upwards.
  e2e_key alt+o Up Return
  e2e_wait_until "the blocks showing their shapes" blocks_show_shapes
  e2e_expect "the stored choice" "$(od -An -tx1 "$symbols_file" | tr -d ' ')" 01000000
  e2e_expect "size of the stored settings" "$(stat -c %s "$settings_file")" 28
  e2e_finish
  start_game 6 18
  e2e_wait_until "the shapes after a restart" blocks_show_shapes
  ;;
*)
  e2e_fail "no case '$case_name'"
  ;;
esac
if [ -n "$E2E_PID" ]; then e2e_finish; else e2e_log passed; fi
