#!/usr/bin/env bash
# End to end: "Symbols on blocks" ticked through the Options menu draws the blocks' shapes
# on the board, is stored beside the settings, and is still on after a restart.
# Usage: glint_symbols.sh GLINT
source "$(dirname "$0")/lib.sh"
glint=$1

bg=c0c0c0 # the menu colour: the empty well
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home
export WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
store="$WIN32_REGISTRY_HKCU/Software/Prism Stacks 1.0"

# The classic well of 6 x 18 on a 1024 x 768 screen: the window centred, the board's
# client area 3 + 6 pixels right of and 40 + 11 below its corner.
cols=6 rows=18
cell=$(((768 - 43 - 20) / rows))
win_w=$((6 + cols * cell + 185)) win_h=$((43 + rows * cell + 20))
board_x=$(((1024 - win_w) / 2 + 9)) board_y=$(((768 - win_h) / 2 + 51))

# The centre pixels of the cells that hold a block, from the last shot.
block_centres() {
  local c t format=
  for ((t = 0; t < rows; t++)); do
    for ((c = 0; c < cols; c++)); do
      format+="%[hex:p{$((board_x + c * cell + cell / 2)),$((board_y + t * cell + cell / 2))}] "
    done
  done
  /usr/bin/convert "xwd:$E2E_SHOT" -format "$format" info: | tr 'A-F' 'a-f' | tr ' ' '\n' | grep -v "^$bg\$" | grep .
}
# A block is in view and every block's centre is (or is not, with "plain") the black or
# white of a shape.
blocks_show_shapes() {
  local centres
  centres=$(block_centres) || return 1
  if [ "${1:-}" = plain ]; then
    ! grep -qE '^(000000|ffffff)$' <<<"$centres"
  else
    ! grep -qvE '^(000000|ffffff)$' <<<"$centres"
  fi
}

e2e_xvfb 1024x768x24
e2e_start "$glint"
e2e_wait_window 'Prism Stacks 1\.2'
e2e_wait_until "blocks in their plain colours" blocks_show_shapes plain
[ -e "$store/Symbols.REG_NONE" ] && e2e_fail "the choice was stored before it was made"

# Options: the last item, reached by wrapping upwards.
e2e_key alt+o Up Return
e2e_wait_until "the blocks showing their shapes" blocks_show_shapes
e2e_expect "the stored choice" "$(od -An -tx1 "$store/Symbols.REG_NONE" | tr -d ' ')" 01000000
e2e_expect "size of the stored settings" "$(stat -c %s "$store/Settings.REG_NONE")" 28
e2e_shot
cp "$E2E_SHOT" "$E2E_OUT/symbols-on.xwd"
e2e_finish

e2e_start "$glint"
e2e_wait_window 'Prism Stacks 1\.2'
e2e_wait_until "the shapes after a restart" blocks_show_shapes
e2e_finish
