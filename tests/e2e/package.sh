#!/usr/bin/env bash
# The Debian packages on this machine, as a player would have them: built with
# dpkg-buildpackage, checked by lintian, installed with apt-get, the score keeper the only
# set-id file and linked to nothing but the C and C++ libraries; two ordinary users play
# at the same time, their games holding no group, and both results land in the one table
# in /var/games/glint, which neither can write by hand and which no variable moves;
# without the score folder a game keeps its results quietly in the player's own folder;
# halvik shows its age prompt; then the packages are purged and nothing is left.
# Usage: package.sh SOURCE_DIR
# It installs packages and creates users, so it needs root; it is skipped otherwise.
source "$(dirname "$0")/lib.sh"
src=$1

[ "$(id -u)" -eq 0 ] || e2e_skip "it installs and purges packages and creates users, which needs root"
command -v apt-get >/dev/null || e2e_skip "not a Debian system (no apt-get)"
[ -x /usr/bin/convert ] || e2e_skip "ImageMagick is not installed (./run test installs it)"

# One run at a time on a machine: the packages, the users and /var/games/glint are shared.
exec 9>/run/lock/glint-package-case.lock
flock 9

for p in glint halvik; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    e2e_skip "the package $p is installed already; this case would replace and purge it"
  fi
done

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

players=(glintcase1 glintcase2)
cleanup_machine() {
  apt_get purge glint halvik >>"$E2E_OUT/apt.log" 2>&1
  rm -rf /var/games/glint.away
  local u pid
  for u in "${players[@]}"; do
    id "$u" >/dev/null 2>&1 || continue
    for pid in $(ps -o pid= -u "$u"); do kill -KILL "$pid" 2>/dev/null; done # the case's own games
    userdel -r "$u" >/dev/null 2>&1
  done
}
trap 'e2e_cleanup; cleanup_machine' EXIT

# ---- Build, as on a fresh machine: the build dependencies and the packaging tools.
e2e_log "installing the packaging tools and the build dependencies"
tree=$E2E_OUT/tree
rm -rf "$tree" "$E2E_OUT"/*.deb "$E2E_OUT"/*.changes "$E2E_OUT"/*.buildinfo
mkdir -p "$tree"
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$src" --exclude=./build -cf - . | tar -xf - -C "$tree"
fi
{
  apt_get update &&
    apt_get install --no-install-recommends dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream man-db &&
    apt_get build-dep "$tree"
} >"$E2E_OUT/apt.log" 2>&1 || e2e_fail "apt-get: $(tail -n5 "$E2E_OUT/apt.log")"

e2e_log "dpkg-buildpackage -b -us -uc"
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc) >"$E2E_OUT/build.log" 2>&1 ||
  e2e_fail "dpkg-buildpackage: $(tail -n15 "$E2E_OUT/build.log")"
debs=("$E2E_OUT"/glint_*.deb "$E2E_OUT"/halvik_*.deb)
[ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] || e2e_fail "no packages glint and halvik: $(ls "$E2E_OUT")"

lintian --fail-on error "${debs[@]}" >"$E2E_OUT/lintian.log" 2>&1 || e2e_fail "lintian: $(grep '^E:' "$E2E_OUT/lintian.log")"
grep -E '^[EW]:' "$E2E_OUT/lintian.log" >&2

e2e_log "apt-get install ${debs[*]##*/}"
apt_get install "${debs[@]}" >>"$E2E_OUT/apt.log" 2>&1 || e2e_fail "apt-get install: $(tail -n5 "$E2E_OUT/apt.log")"

# ---- What was installed.
keeper=/usr/lib/games/glint/glint-keeper
e2e_expect "the program" "$(stat -c '%a %U %G' /usr/games/glint)" "755 root root"
e2e_expect "the keeper" "$(stat -c '%a %U %G' $keeper)" "2755 root games"
e2e_expect "the score folder" "$(stat -c '%a %U %G' /var/games/glint)" "2770 root games"
setid=$(dpkg -L glint halvik | while read -r f; do [ -f "$f" ] && [ ! -L "$f" ] && find "$f" -perm /6000; done)
e2e_expect "the installed files with a set-id bit" "$setid" "$keeper"
libraries=$(ldd $keeper | awk '{ print $1 }' | sort | tr '\n' ' ')
e2e_log "the keeper ($(stat -c %s $keeper) bytes) links $libraries"
others=$(tr ' ' '\n' <<<"$libraries" | grep -vE '^(linux-vdso\.so|libstdc\+\+\.so|libm\.so|libgcc_s\.so|libc\.so|/lib64/ld-linux)' || true)
[ -z "$others" ] || e2e_fail "the keeper links more than the C and C++ libraries: $others"
for program in glint halvik; do
  id=org.desktoppair.$program
  out=$(desktop-file-validate /usr/share/applications/$id.desktop 2>&1) || e2e_fail "$id.desktop: $out"
  out=$(appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml 2>&1) || e2e_fail "$id.metainfo.xml: $out"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man6/$program.6.gz" 2>&1 >"$E2E_OUT/$program.6.txt")
  [ -z "$out" ] && grep -q '^EXIT STATUS' "$E2E_OUT/$program.6.txt" || e2e_fail "man -l $program.6.gz: $out"
done

# ---- Two ordinary users, each with a small well (3 x 5, 3 colours, a run of 3, one
# block per column), so that a game ends within seconds.
mode=3.5.3.3.1
table="/var/games/glint/Software/Prism Stacks 1.0/Scores/$mode/@.REG_NONE"
for u in "${players[@]}"; do
  id "$u" >/dev/null 2>&1 && userdel -r "$u" >/dev/null 2>&1
  useradd --create-home --shell /bin/bash "$u" || e2e_fail "useradd $u"
  settings="/home/$u/.config/win32-registry/Software/Prism Stacks 1.0"
  mkdir -p "$settings"
  printf '\x03\0\0\0\x05\0\0\0\x03\0\0\0\x03\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0' >"$settings/Settings.REG_NONE"
  chown -R "$u:$u" "/home/$u/.config"
done

# as_user USER [VAR=value...] COMMAND...: sets CMD to the words that run the command as
# that user, with a clean environment of the user's own and the VAR=value words given;
# every program in it replaces the one before, so a started one's process id is the
# command's. as USER ... runs it.
as_user() {
  local u=$1; shift
  CMD=(setpriv --reuid="$u" --regid="$u" --init-groups --
       env -i HOME="/home/$u" USER="$u" LOGNAME="$u" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
       DISPLAY="${DISPLAY:-}" LANG=C.UTF-8 "$@")
}
as() { as_user "$@" && "${CMD[@]}"; }

# The first rows of the score list, as a fingerprint of their pixels (see glint.sh).
list_x=0 list_y=0
list_rows() { /usr/bin/convert "xwd:$E2E_SHOT" -crop "165x50+$list_x+$list_y" +repage rgb:- | md5sum | cut -d' ' -f1; }

# start_glint USER [VAR=value...]: glint on this player's display; learns where its list is.
start_glint() {
  as_user "$@" /usr/games/glint
  e2e_start "${CMD[@]}"
  e2e_wait_window 'Prism Stacks 1\.2'
  local geometry x y
  geometry=$(xdotool getwindowgeometry --shell "$E2E_WINDOW")
  x=$(sed -n 's/^X=//p' <<<"$geometry") y=$(sed -n 's/^Y=//p' <<<"$geometry")
  # 3 columns of the well's cells and the panels' margin; the list below the panels.
  local cell=$(((768 - 43 - 20) / 5))
  list_x=$((x + 3 + 3 * cell + 15)) list_y=$((y + 40 + 170))
}

# play USER NAME: one game to its end with a result that enters the table, the name given.
play() {
  local u=$1 name=$2
  start_glint "$u"
  e2e_glint_play_to_result
  e2e_type "$name"
  e2e_key Return
  e2e_wait_gone 'Game over'
  e2e_shot
  cp "$E2E_SHOT" "$E2E_OUT/$u.xwd"
  e2e_finish
}

# look USER [VAR=value...]: the fingerprint of the table glint shows at start, once two
# screenshots a moment apart agree on it.
look() {
  local before= now= i
  start_glint "$@"
  for ((i = 0; i < E2E_TIMEOUT * 4; i++)); do
    e2e_shot
    now=$(list_rows)
    [ "$now" = "$before" ] && break
    before=$now
    sleep 0.25
  done
  echo "$now"
  e2e_finish >/dev/null 2>&1 || e2e_fail "glint as $1 did not end cleanly"
}

# ---- Both players at once, each on a display of its own.
e2e_log "two players at the same time"
pids=()
for i in 1 2; do
  u=${players[$((i - 1))]}
  (E2E_OUT=$E2E_OUT/$u && mkdir -p "$E2E_OUT" && source "$(dirname "$0")/lib.sh" && e2e_xvfb 1024x768x24 &&
    play "$u" "Player$i") &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || e2e_fail "a player's game failed (see $E2E_OUT/glintcase*)"; done

[ -f "$table" ] || e2e_fail "no table $table"
names=$(strings -n 6 "$table" | grep -E '^Player[12]$' | sort | tr '\n' ' ')
e2e_expect "names in the shared table" "$names" "Player1 Player2 "
for u in "${players[@]}"; do
  for f in /var/games/glint "$table"; do
    as "$u" test -w "$f" && e2e_fail "$u can write $f"
  done
done
# Whatever the players' umask, everything in the folder is the games group's, and only its.
odd=$(find /var/games/glint \( ! -group games -o ! -perm -g=rw -o -perm /o=rwx \) -printf '%M %u:%g %p\n')
[ -z "$odd" ] || e2e_fail "files in the score folder not shared with the games group alone: $odd"

# ---- The running game holds no group but the player's: real, effective and saved.
e2e_xvfb 1024x768x24
u=${players[1]}
start_glint "$u"
player_gid=$(id -g "$u")
e2e_expect "the running game's groups (real, effective, saved, file system)" \
  "$(awk '/^Gid:/ { print $2, $3, $4, $5 }' "/proc/$E2E_PID/status")" "$player_gid $player_gid $player_gid $player_gid"
e2e_finish

# ---- The variables that move the store in a build tree do not move the shared one.
shared=$(look "$u") || e2e_fail "glint as $u"
moved=$(look "$u" WIN32_REGISTRY_HKLM=/tmp/$u-hklm XDG_DATA_HOME=/tmp/$u-data) || e2e_fail "glint as $u, variables set"
e2e_expect "the table seen with the variables set" "$moved" "$shared"
for d in /tmp/$u-hklm /tmp/$u-data; do [ ! -e "$d" ] || e2e_fail "$d was made"; done

# ---- Without the score folder: the player's own table, without a word.
mv /var/games/glint /var/games/glint.away
u=${players[0]}
own=$(look "$u") || { mv /var/games/glint.away /var/games/glint; e2e_fail "glint as $u, no score folder"; }
[ "$own" != "$shared" ] || e2e_fail "the shared table was shown without its folder"
play "$u" Alone
[ ! -e /var/games/glint ] || e2e_fail "the keeper made the score folder"
mv /var/games/glint.away /var/games/glint
[ ! -s "$E2E_OUT/program.log" ] || e2e_fail "glint said something: $(cat "$E2E_OUT/program.log")"
grep -q Alone "/home/$u/.local/share/win32-registry/Software/Prism Stacks 1.0/Scores/$mode/@.REG_NONE" ||
  e2e_fail "the result is not in $u's own table"
grep -q Alone "$table" && e2e_fail "the result went to the shared table"

# ---- halvik starts and asks for the age: the red age box in the centred form.
as_user "${players[0]}" /usr/games/halvik
e2e_start "${CMD[@]}"
e2e_wait_until "halvik's age box" eval '[ "$(e2e_pixel $((113 + 370)) $((104 + 318)))" = ff0000 ]'
cp "$E2E_SHOT" "$E2E_OUT/halvik.xwd"
e2e_finish

# ---- Purged, nothing is left.
apt_get purge glint halvik >>"$E2E_OUT/apt.log" 2>&1 || e2e_fail "apt-get purge: $(tail -n5 "$E2E_OUT/apt.log")"
for f in /usr/games/glint /usr/games/halvik /usr/lib/games/glint /var/games/glint; do
  [ ! -e "$f" ] || e2e_fail "$f is left after purging"
done
e2e_log passed
