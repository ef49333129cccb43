#!/usr/bin/env bash
# The Debian packages on this machine, as a player would have them: built with
# dpkg-buildpackage, checked by lintian (pedantic, with the source package), installed
# with apt-get, the score keeper the only set-id file and linked to nothing but the C and
# C++ libraries, the metadata valid and its releases those of debian/changelog; the
# packages' own tests (debian/tests: their command lines, both programs on a display, two
# players sharing the score table, halvik's record) run by autopkgtest on the installed
# packages; then the packages are purged and nothing is left. Meanwhile the same source
# is built again in another folder, with another umask, locale, time zone and host name:
# the packages, debug symbols included, must be the same to the byte (diffoscope names
# what differs).
# Usage: package.sh SOURCE_DIR
# It installs packages and creates users, so it needs root; it is skipped otherwise.
source "$(dirname "$0")/lib.sh"
src=$1

[ "$(id -u)" -eq 0 ] || e2e_skip "it installs and purges packages and creates users, which needs root"
command -v apt-get >/dev/null || e2e_skip "not a Debian system (no apt-get)"

# One run at a time on a machine: the packages, the users and /var/games/glint are shared.
exec 9>/run/lock/glint-package-case.lock
flock 9

for p in glint halvik; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    e2e_skip "the package $p is installed already; this case would replace and purge it"
  fi
done

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

rebuild_pid= again=
cleanup_machine() {
  [ -z "$rebuild_pid" ] || { kill -- -"$rebuild_pid" 2>/dev/null; wait "$rebuild_pid" 2>/dev/null; }
  [ -z "$again" ] || rm -rf "$again"
  apt_get purge glint halvik >>"$E2E_OUT/apt.log" 2>&1
}
trap 'e2e_cleanup; cleanup_machine' EXIT

# ---- Build, as on a fresh machine: the build dependencies and the packaging tools.
e2e_log "installing the packaging tools and the build dependencies"
rm -rf "$E2E_OUT"/tree "$E2E_OUT"/source "$E2E_OUT"/autopkgtest "$E2E_OUT"/diffoscope.txt "$E2E_OUT"/*.deb "$E2E_OUT"/*.changes "$E2E_OUT"/*.buildinfo
source_tar=$E2E_OUT/source.tar
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -) >"$source_tar"
else
  tar -C "$src" --exclude=./build -cf "$source_tar" .
fi
# unpack DIR: the source, as it is in the checkout, in a new folder.
unpack() { mkdir -p "$1" && tar -xf "$source_tar" -C "$1"; }
tree=$E2E_OUT/tree
unpack "$tree"
{
  apt_get update &&
    apt_get install --no-install-recommends dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream man-db \
      autopkgtest diffoscope-minimal locales &&
    apt_get build-dep "$tree"
} >"$E2E_OUT/apt.log" 2>&1 || e2e_fail "apt-get: $(tail -n5 "$E2E_OUT/apt.log")"

# build DIR: the binary packages of the source in DIR, into DIR's parent folder, with the
# umask, locale and time zone set by the caller.
build() { (cd "$1" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc) >"$1.log" 2>&1; }

e2e_log "dpkg-buildpackage -b -us -uc"
started=$SECONDS
(umask 022 && LC_ALL=C.UTF-8 TZ=UTC build "$tree") || e2e_fail "dpkg-buildpackage: $(tail -n15 "$tree.log")"
e2e_log "built in $((SECONDS - started)) s"
debs=("$E2E_OUT"/glint_*.deb "$E2E_OUT"/halvik_*.deb)
[ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] || e2e_fail "no packages glint and halvik: $(ls "$E2E_OUT")"

# ---- The same source again, while the first build's packages are tested: in a folder of
# another name and depth, umask 002, Czech, 13:45 hours east of UTC, another host name;
# at the lowest priority, so that the tests on the display keep their pace.
again=$(mktemp -d /var/tmp/desktop-pair-again.XXXXXXXX) || e2e_fail "no folder for the second build"
unpack "$again/other/desktop-pair"
localedef -i cs_CZ -c -f UTF-8 "$again/cs_CZ.UTF-8" >"$again/localedef.log" 2>&1 || e2e_fail "localedef cs_CZ.UTF-8"
started_again=$SECONDS
setsid unshare --uts bash -c 'hostname rebuilt.invalid && umask 002 && "$@"' - \
  env LOCPATH="$again" LC_ALL=cs_CZ.UTF-8 TZ=XYZ-13:45 \
  nice -n 19 bash -c "$(declare -f build); build $again/other/desktop-pair" &
rebuild_pid=$!

# The source package, for lintian and for autopkgtest (which takes its tests from it).
unpack "$E2E_OUT/source/desktop-pair"
(cd "$E2E_OUT/source" && dpkg-source -b desktop-pair) >"$E2E_OUT/source.log" 2>&1 ||
  e2e_fail "dpkg-source -b: $(tail -n5 "$E2E_OUT/source.log")"
dsc=("$E2E_OUT"/source/desktop-pair_*.dsc)
lintian --pedantic -I --fail-on error,warning,info,pedantic "${dsc[0]}" "${debs[@]}" >"$E2E_OUT/lintian.log" 2>&1 ||
  e2e_fail "lintian: $(grep -E '^[EWIPX]:' "$E2E_OUT/lintian.log")"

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
# Every version of debian/changelog, with its day (UTC), is a release in the metadata.
changelog_releases=$(dpkg-parsechangelog -l "$tree/debian/changelog" --all --format rfc822 |
  while read -r field value; do
    case $field in Version:) version=$value ;; Timestamp:) echo "$version $(date -u -d "@$value" +%F)" ;; esac
  done)
for program in glint halvik; do
  id=org.desktoppair.$program
  out=$(desktop-file-validate /usr/share/applications/$id.desktop 2>&1) || e2e_fail "$id.desktop: $out"
  metainfo=/usr/share/metainfo/$id.metainfo.xml
  e2e_appstream_valid "$metainfo"
  releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | sed -E 's/.*version="([^"]*)" date="([^"]*)"/\1 \2/')
  e2e_expect "the releases in $id.metainfo.xml" "$releases" "$changelog_releases"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man6/$program.6.gz" 2>&1 >"$E2E_OUT/$program.6.txt")
  [ -z "$out" ] && grep -q '^EXIT STATUS' "$E2E_OUT/$program.6.txt" || e2e_fail "man -l $program.6.gz: $out"
done

# ---- The packages' own tests, on the installed packages and this machine (null).
e2e_log "autopkgtest"
started=$SECONDS
autopkgtest -o "$E2E_OUT/autopkgtest" "${debs[@]}" "${dsc[0]}" -- null >"$E2E_OUT/autopkgtest.log" 2>&1 ||
  e2e_fail "autopkgtest: $(cat "$E2E_OUT/autopkgtest/summary" 2>/dev/null || tail -n 20 "$E2E_OUT/autopkgtest.log")
(each test's output: $E2E_OUT/autopkgtest/*-stdout)"
e2e_log "autopkgtest passed in $((SECONDS - started)) s: $(awk '{ print $1 }' "$E2E_OUT/autopkgtest/summary" | tr '\n' ' ')"

# ---- Purged, nothing is left.
apt_get purge glint halvik >>"$E2E_OUT/apt.log" 2>&1 || e2e_fail "apt-get purge: $(tail -n5 "$E2E_OUT/apt.log")"
for f in /usr/games/glint /usr/games/halvik /usr/lib/games/glint /var/games/glint; do
  [ ! -e "$f" ] || e2e_fail "$f is left after purging"
done

# ---- The second build: the same bytes.
e2e_log "waiting for the second build"
wait "$rebuild_pid" || { rebuild_pid=; e2e_fail "the second dpkg-buildpackage: $(tail -n15 "$again/other/desktop-pair.log")"; }
rebuild_pid=
e2e_log "second build in $((SECONDS - started_again)) s"
for deb in "$E2E_OUT"/*.deb; do
  other=$again/other/${deb##*/}
  [ -f "$other" ] || e2e_fail "the second build made no ${deb##*/}: $(ls "$again/other")"
  cmp -s "$deb" "$other" && continue
  diffoscope --text "$E2E_OUT/diffoscope.txt" "$deb" "$other" >/dev/null 2>&1
  # What differs, file by file, without the lists of files.
  e2e_fail "${deb##*/} differs between the two builds:
$(awk '/├── / { sub(/.*├── /, ""); member = $0; if (member != "file list") print "  " member; next }
       member != "file list" && /^[│ ]*[-+]/ { sub(/^[│ ]*/, ""); print "    " $0 }' "$E2E_OUT/diffoscope.txt" | head -n 60)
(all of it: $E2E_OUT/diffoscope.txt)"
done
e2e_log "the packages of both builds are the same: $(cd "$E2E_OUT" && ls *.deb | tr '\n' ' ')"
e2e_log passed
