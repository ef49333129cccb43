#!/usr/bin/env bash
# A result that cannot be kept: the score folder on a small tmpfs that is full. After a
# good game, once the name is given, a box tells the player (the unit tests check its
# words: "Your result could not be saved: the disk is full."); the list still shows the
# name for this game, the game goes on (a new game starts and shows the table as it was
# stored), and the stored table is byte for byte as it was. Usage: scores.sh GLINT
# It mounts a file system, so it needs root; it is skipped otherwise.
source "$(dirname "$0")/lib.sh"
glint=$1

[ "$(id -u)" -eq 0 ] || e2e_skip "it mounts a small tmpfs as the score folder, which needs root"
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"

home=$E2E_OUT/home store=$E2E_OUT/full
umount "$store" 2>/dev/null
rm -rf "$home"
mkdir -p "$home/user" "$store"
mount -t tmpfs -o size=64k,mode=0755 glint-scores "$store" 2>"$E2E_OUT/mount.log" ||
  e2e_skip "no tmpfs can be mounted here: $(cat "$E2E_OUT/mount.log")"
trap 'e2e_cleanup; umount "$store"' EXIT
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$store

# A small well (3 x 5, 3 colours, a run of 3, one block per column): a game ends within
# seconds. Its table holds one result of 1 point: any game with points enters it.
settings="$WIN32_REGISTRY_HKCU/Software/Prism Stacks 1.0"
mkdir -p "$settings"
printf '\x03\0\0\0\x05\0\0\0\x03\0\0\0\x03\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0' >"$settings/Settings.REG_NONE"
table="$store/Software/Prism Stacks 1.0/Scores/3.5.3.3.1/@.REG_NONE"
mkdir -p "$(dirname "$table")"
{
  printf 'Ann'; head -c 21 /dev/zero; printf '1'; head -c 7 /dev/zero
  for _ in 1 2 3 4 5 6 7 8 9; do printf 'empty'; head -c 19 /dev/zero; printf '0'; head -c 7 /dev/zero; done
} >"$table"
# Then the disk is filled to the last block.
dd if=/dev/zero of="$store/filler" bs=1k >/dev/null 2>&1
[ "$(stat -f -c %a "$store")" = 0 ] || e2e_fail "the tmpfs still has room: $(df "$store" | tail -n1)"
stored=$(md5sum <"$table")

# The first rows of the score list, as a fingerprint of their pixels.
list_rows() { /usr/bin/convert "xwd:$E2E_SHOT" -crop "165x50+$list_x+$list_y" +repage rgb:- | md5sum | cut -d' ' -f1; }
# settled DESCRIPTION: the list's fingerprint once two shots a moment apart agree, in $rows.
settled() {
  local before=
  rows=
  e2e_wait_until "$1" eval 'rows=$(list_rows); [ "$rows" = "$before" ] || { before=$rows; false; }'
}

e2e_xvfb 1024x768x24
e2e_start "$glint"
e2e_wait_window 'Prism Stacks 1\.2'
geometry=$(xdotool getwindowgeometry --shell "$E2E_WINDOW")
x=$(sed -n 's/^X=//p' <<<"$geometry") y=$(sed -n 's/^Y=//p' <<<"$geometry")
cell=$(((768 - 43 - 20) / 5))
list_x=$((x + 3 + 3 * cell + 15)) list_y=$((y + 40 + 170))
settled "the stored table in the list"
as_stored=$rows

# Games until one ends with points: the name dialog.
e2e_glint_play_to_result
e2e_type Tester
e2e_key Return
e2e_wait_gone 'Game over'

# The box that says the result could not be saved.
e2e_wait_window 'Prism Stacks'
e2e_shot
cp "$E2E_SHOT" "$E2E_OUT/not-saved.xwd"
e2e_key Return
e2e_wait_gone 'Prism Stacks'

# The list shows the result for this game; the stored table is as it was.
settled "the list after the box"
[ "$rows" != "$as_stored" ] || e2e_fail "the result is not in the list"
e2e_expect "the stored table" "$(md5sum <"$table")" "$stored"

# The game goes on: a new game starts, with the table as it was stored.
e2e_key alt+g n
settled "the list of a new game"
e2e_expect "the list of a new game" "$rows" "$as_stored"
e2e_running || e2e_fail "the game ended"
e2e_finish
leftovers=$(find "$store" -name '.tmp.*')
[ -z "$leftovers" ] || e2e_fail "temporary files left in the score folder: $leftovers"
