#!/usr/bin/env bash
# What `cmake --install` puts in place, into a scratch folder: the programs in games/,
# glint's score keeper among the games' private helpers (without a set-id bit: that is
# the package's to give), desktop entries and AppStream metadata that validate, the
# metadata's screenshots the pictures of docs/ (published under their names) at the sizes
# it states, icons of the sizes their folders name, manual pages that render without
# warnings. Usage: install_files.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
docs=$(dirname "$0")/../../docs

for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
done

root=$E2E_OUT/root
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >"$E2E_OUT/install.log" 2>&1 ||
  e2e_fail "cmake --install: $(tail -n5 "$E2E_OUT/install.log")"

# The width and height in a PNG's header.
png_size() { od -An -v -j16 -N8 -t u1 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

keeper=$root/usr/lib/games/glint/glint-keeper
[ -x "$keeper" ] || e2e_fail "no /usr/lib/games/glint/glint-keeper"
e2e_expect "the keeper's mode" "$(stat -c %a "$keeper")" 755

for program in glint halvik; do
  id=org.desktoppair.$program
  [ -x "$root/usr/games/$program" ] || e2e_fail "no /usr/games/$program"
  entry=$root/usr/share/applications/$id.desktop
  out=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "$id.desktop: $out"
  e2e_expect "$id.desktop runs" "$(grep '^Exec=' "$entry")" "Exec=/usr/games/$program"
  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  e2e_appstream_valid "$metainfo"
  shots=$(grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' "$metainfo" |
    sed -E 's|.*width="([0-9]*)" height="([0-9]*)">.*/([^/]*)$|\3 \1x\2|')
  [ -n "$shots" ] && [ "$(wc -l <<<"$shots")" = "$(grep -c '<image' "$metainfo")" ] ||
    e2e_fail "$id.metainfo.xml: a screenshot without its source picture's size"
  while read -r picture size; do
    [ -f "$docs/$picture" ] || e2e_fail "$id.metainfo.xml: no docs/$picture"
    e2e_expect "size of docs/$picture" "$(png_size "$docs/$picture")" "$size"
  done <<<"$shots"
  for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || e2e_fail "no icon $icon"
    e2e_expect "size of $icon" "$(png_size "$icon")" "${size}x$size"
  done
  page=$root/usr/share/man/man6/$program.6
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$page" 2>&1 >"$E2E_OUT/$program.txt")
  [ -z "$warnings" ] || e2e_fail "$program.6: $warnings"
  grep -q '^EXIT STATUS' "$E2E_OUT/$program.txt" || e2e_fail "$program.6 rendered without its sections"
done
e2e_log passed
