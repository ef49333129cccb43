#!/usr/bin/env bash
# halvik as a kiosk's only program: `cage -- halvik --record DIR --participant CODE` on a
# headless output, run as an ordinary user (cage refuses root), looked at with grim.
# The backdrop covers the output and the form stands centred over it at its own size;
# when halvik ends the kiosk ends.
# Usage: kiosk.sh MODE HALVIK [SHOT_FOLDER]
#   x11      the program on cage's Xwayland (SDL_VIDEODRIVER=x11), typed into with xdotool
#            (cage has no virtual keyboard): the age, the results question and the quit
#            question over the form, and its "Ano" ends program and kiosk
#   wayland  the program on cage's Wayland socket alone (no DISPLAY); SIGTERM ends both
# SHOT_FOLDER, when given, receives the screenshots (kiosk-MODE.png).
source "$(dirname "$0")/lib.sh"
mode=$1 exe=$2 shots=${3:-}
for tool in cage grim setpriv convert python3; do
  command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
done
[ "$mode" != x11 ] || command -v xdotool >/dev/null || e2e_skip "xdotool is not installed"
# cage starts Xwayland in both modes, and fails without it.
command -v Xwayland >/dev/null || e2e_skip "xwayland is not installed (./run test installs it)"

user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  user=e2e-desktop
  id "$user" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
      "$user" 2>/dev/null || id "$user" >/dev/null 2>&1 || e2e_skip "no ordinary user to run cage as"
fi
private=
trap '[ -z "$private" ] || rm -rf "$private"; e2e_cleanup' EXIT
e2e_runtime_dir "$user"
private=$(mktemp -d /tmp/e2e-kiosk.XXXXXX) || e2e_fail "mktemp"
mkdir -p "$private/user" "$private/machine" "$private/records"
# as_user COMMAND...: CMD runs the command as the kiosk's user, in a clean environment.
as_user() {
  CMD=()
  [ "$(id -u)" -ne 0 ] || CMD=(setpriv --reuid="$user" --regid="$user" --init-groups --)
  CMD+=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$private" LANG=C.UTF-8 LC_ALL=C.UTF-8
        XDG_RUNTIME_DIR="$E2E_RUNTIME" WIN32_REGISTRY_HKCU="$private/user" WIN32_REGISTRY_HKLM="$private/machine"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@")
}
# The program may lie where that user cannot reach it (a checkout in root's home).
as_user test -x "$exe"
"${CMD[@]}" || { cp "$exe" "$private/halvik" && exe=$private/halvik; }
chown -R "$user:" "$private"

program=("$exe" --record "$private/records" --participant K-17)
# Wayland alone: cage gives every client an X display too, which the program must not see.
[ "$mode" = wayland ] && program=(env -u DISPLAY WAYLAND_DEBUG=client "${program[@]}")
as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman SDL_VIDEODRIVER="$mode" \
  cage -- "${program[@]}"
e2e_start "${CMD[@]}"
for _ in $(seq $((E2E_TIMEOUT * 20))); do
  [ -S "$E2E_RUNTIME/wayland-0" ] && break
  e2e_running || e2e_fail "cage did not start"
  sleep 0.05
done
export WAYLAND_DISPLAY=wayland-0

# shot: the output as cage shows it, as $E2E_OUT/kiosk.png; bounds COLOUR: "X Y W H" of the
# pixels of that colour (rrggbb, or "lit" for any but black) in it, "none" without any;
# with MIN, only of rows that hold at least MIN of them (a title bar, not a selection).
shot() { grim "$E2E_OUT/kiosk.png" 2>/dev/null; }
bounds() {
  convert "$E2E_OUT/kiosk.png" ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields = data.split(maxsplit=4)
w, h = int(fields[1]), int(fields[2])
pixels = fields[4]
want, least = sys.argv[1], int(sys.argv[2])
xs, ys = [], []
for y in range(h):
    row = pixels[3 * w * y:3 * w * (y + 1)]
    found = [x for x in range(w) if ((row[3 * x:3 * x + 3] != b"\0\0\0") if want == "lit" else (row[3 * x:3 * x + 3].hex() == want))]
    if found and len(found) >= least:
        xs += [found[0], found[-1]]; ys.append(y)
print("%d %d %d %d %d %d" % (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, w, h) if xs else "none")
' "$1" "${2:-1}"
}
# wait_shot WHAT COMMAND...: screenshots until the command succeeds on one.
wait_shot() {
  local what=$1 until=$((SECONDS + E2E_TIMEOUT * 2)); shift
  while :; do
    shot && "$@" && return 0
    [ "$SECONDS" -lt "$until" ] || break
    e2e_running || e2e_fail "the kiosk ended while waiting for $what"
    sleep 0.2
  done
  e2e_fail "$what: not within $((E2E_TIMEOUT * 2))s"
}
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
has() { [ "$(bounds "$@")" != none ]; }
# centred X Y W H OW OH: the box stands in the middle of the output.
centred() { near $(($1 + $3 / 2)) $(($5 / 2)) && near $(($2 + $4 / 2)) $(($6 / 2)); }
keep_shot() { [ -z "$shots" ] || cp "$E2E_OUT/kiosk.png" "$shots/$1"; }

# The form: the red age box shows, everything lit is the form, 800 x 600 in the middle.
wait_shot "the age box" has ff0000
# The program, cage's child (other cases may run the same program as the same user).
program_pid=$(pgrep -P "$E2E_PID" -f "$exe" | head -n1)
[ -n "$program_pid" ] || e2e_fail "no program under cage"
read -r x y w h ow oh <<<"$(bounds lit)"
e2e_log "form at $x,$y ${w}x$h on ${ow}x$oh"
near "$w" 800 && near "$h" 600 || e2e_fail "the form is ${w}x$h, not 800x600"
centred "$x" "$y" "$w" "$h" "$ow" "$oh" || e2e_fail "the form at $x,$y ${w}x$h is not centred on ${ow}x$oh"
keep_shot "kiosk-$mode.png"

# ended_with_kiosk: the program is gone and cage with it.
ended_with_kiosk() {
  for _ in $(seq $((E2E_TIMEOUT * 20))); do e2e_running || break; sleep 0.05; done
  e2e_running && e2e_fail "the kiosk did not end with the program"
  wait "$E2E_PID"
  E2E_PID=
  grep -q 'Sanitizer' "$E2E_OUT/program.log" && e2e_fail "sanitizer report"
  kill -0 "$program_pid" 2>/dev/null && e2e_fail "halvik still runs"
  return 0
}

case $mode in
x11)
  # The backdrop: the program's X window over the whole output.
  xkey() { as_user env DISPLAY="$display" xdotool "$@"; "${CMD[@]}" || e2e_fail "xdotool $*"; }
  display=$(tr '\0' '\n' <"/proc/$program_pid/environ" | sed -n 's/^DISPLAY=//p')
  [ -n "$display" ] || e2e_fail "cage gave the program no X display"
  as_user env DISPLAY="$display" xdotool search --name '^Halvik Verbal Test$' getwindowgeometry %@
  "${CMD[@]}" | grep -q "Geometry: ${ow}x$oh" || e2e_fail "no window covers the output: $("${CMD[@]}")"
  # The keyboard: the age starts the test; the results question and the quit question stand
  # over the form, centred (their title bars are the only navy).
  xkey type --delay 80 25
  xkey key Return
  wait_shot "item 1" has ffff00 # its yellow lines
  xkey key F10
  sleep 0.5
  xkey key Down Up Up Return
  wait_shot "the results question" has 000080 300
  read -r x y w h ow oh <<<"$(bounds 000080 300)"
  near $((x + w / 2)) $((ow / 2)) || e2e_fail "the results question at $x is not centred"
  keep_shot kiosk-results-question.png
  xkey key Tab space # "Ne"
  wait_shot "the question gone" eval '! has 000080 300'
  xkey key F10
  sleep 0.5
  xkey key Down Up Return
  wait_shot "the quit question" has 000080 300
  # "Ano": the program ends at once, and Xwayland with it, which xdotool may see as an error.
  as_user env DISPLAY="$display" xdotool key Return
  "${CMD[@]}"
  ended_with_kiosk
  grep -q '"status": "interrupted"' "$private"/records/K-17-*.json || e2e_fail "no record of the quit test"
  ;;
wayland)
  # The backdrop: a window of the program made as large as the output.
  grep -qE "xdg_toplevel@[0-9]+\.configure\($ow, $oh," "$E2E_OUT/program.log" ||
    e2e_fail "no window of the program covers the output"
  kill -TERM "$program_pid"
  ended_with_kiosk
  ;;
*) e2e_fail "no mode $mode" ;;
esac
e2e_log passed
