# End-to-end test helpers: a private Xvfb, one program under test, xdotool
# input and exact pixel checks of screenshots. Source it from a case script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_xvfb 1024x768x24            # [dpi], 96 unless given
#   e2e_start "$demo"               # the program, its output in $E2E_OUT/program.log
#   e2e_wait_window 'Layer demo'
#   e2e_key Right
#   e2e_wait_pixel 120 80 ff0000    # polls screenshots until it matches
#   e2e_finish                      # the program must end cleanly on SIGTERM
#
# Every wait has a timeout; whatever happens, the trap ends the program and
# Xvfb. On failure the last screenshot is kept as $E2E_OUT/failure.ppm.
# Environment: E2E_XWDPIX (the pixel reader), E2E_OUT (artefact folder).
# Exit status 77 (skipped) when Xvfb or xdotool are missing.

set -uo pipefail

E2E_OUT=${E2E_OUT:-$(mktemp -d /tmp/e2e.XXXXXX)}
E2E_TIMEOUT=${E2E_TIMEOUT:-15}   # seconds for any one wait (sanitized builds start slowly)
E2E_XVFB_PID=
E2E_WM_PID=
E2E_BUS_PID=
E2E_WESTON_PID=
E2E_WESTON_WINDOW=
E2E_SWAY_PID=
E2E_SWAY_HOME=
E2E_KEYBOARD_PID=
E2E_RUNTIME=
E2E_PID=
E2E_SHOT=
E2E_WINDOW=
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.xwd "$E2E_OUT"/failure.ppm

e2e_log() { echo "e2e: $*" >&2; }

e2e_skip() { e2e_log "skipped: $*"; exit 77; }

e2e_fail() {
  e2e_log "FAILED: $*"
  if [ -n "$E2E_SHOT" ] && [ -f "$E2E_SHOT" ]; then
    "${E2E_XWDPIX:?the pixel reader}" "$E2E_SHOT" ppm "$E2E_OUT/failure.ppm" && e2e_log "last screenshot: $E2E_OUT/failure.ppm"
  fi
  if [ -s "$E2E_OUT/program.log" ]; then
    e2e_log "program output:"; tail -n 30 "$E2E_OUT/program.log" >&2
  fi
  exit 1
}

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -TERM "$E2E_PID" 2>/dev/null
    for _ in $(seq 40); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$E2E_PID" 2>/dev/null
  fi
  [ -z "$E2E_WM_PID" ] || e2e_stop "$E2E_WM_PID"
  [ -z "$E2E_BUS_PID" ] || e2e_stop "$E2E_BUS_PID"
  e2e_stop_weston
  [ -z "$E2E_KEYBOARD_PID" ] || e2e_stop "$E2E_KEYBOARD_PID"
  [ -z "$E2E_SWAY_PID" ] || e2e_stop "$E2E_SWAY_PID"
  [ -z "$E2E_SWAY_HOME" ] || rm -rf "$E2E_SWAY_HOME"
  [ -z "$E2E_XVFB_PID" ] || e2e_stop "$E2E_XVFB_PID"
  [ -z "$E2E_RUNTIME" ] || rm -rf "$E2E_RUNTIME"
}
# e2e_stop PID: TERM, and KILL after two seconds (a server whose clients were killed can
# wait on them).
e2e_stop() {
  kill -TERM "$1" 2>/dev/null
  for _ in $(seq 40); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
trap e2e_cleanup EXIT
trap 'exit 1' INT TERM


# e2e_xvfb WxHxDEPTH [DPI]: a private X server on a free display number.
e2e_xvfb() {
  local screen=$1 dpi=${2:-96} fdfile="$E2E_OUT/display" n= tool
  for tool in Xvfb xdotool xwd xrdb xmodmap; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
  done
  rm -f "$fdfile"
  # -displayfd: the server picks a free number and writes it once it accepts
  # clients. -noreset: settings (xrdb, xset) survive clients disconnecting.
  Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp -noreset -br \
    3>"$fdfile" >"$E2E_OUT/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    n=$(head -n1 "$fdfile" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(tail -n3 "$E2E_OUT/xvfb.log")"
    sleep 0.05
  done
  [ -n "$n" ] || e2e_fail "Xvfb gave no display number"
  export DISPLAY=":$n"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# e2e_wm [openbox|xfwm4|mutter]: a window manager (openbox unless named, each with its
# default settings) on the server; returns once it manages windows. xfwm4 reads its
# settings over a session bus of its own.
e2e_wm() {
  local wm=${1:-openbox} command=()
  command -v "$wm" >/dev/null || e2e_skip "$wm is not installed (./run test installs it)"
  case $wm in
  openbox) command=(openbox --sm-disable) ;;
  xfwm4)
    command -v dbus-daemon >/dev/null || e2e_skip "dbus-daemon is not installed (./run test installs it)"
    e2e_runtime_dir
    dbus-daemon --session --nofork --address="unix:path=$E2E_RUNTIME/bus" >"$E2E_OUT/dbus.log" 2>&1 &
    E2E_BUS_PID=$!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_RUNTIME/bus"
    for _ in $(seq $((E2E_TIMEOUT * 20))); do [ -S "$E2E_RUNTIME/bus" ] && break; sleep 0.05; done
    command=(xfwm4 --replace --compositor=off) ;;
  mutter) command=(env DBUS_SESSION_BUS_ADDRESS=disabled: mutter --x11 --replace --sm-disable) ;;
  *) e2e_fail "no window manager '$wm'" ;;
  esac
  "${command[@]}" >"$E2E_OUT/$wm.log" 2>&1 &
  E2E_WM_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    xdotool get_num_desktops >/dev/null 2>&1 && return 0
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "$wm did not start: $(tail -n3 "$E2E_OUT/$wm.log")"
    sleep 0.05
  done
  e2e_fail "$wm did not take the screen within ${E2E_TIMEOUT}s"
}

# e2e_runtime_dir [USER]: a private runtime folder (XDG_RUNTIME_DIR, owned by USER when
# given) for a compositor's or a bus's sockets. It lies under /tmp, not under the build
# tree: a socket's path may not be longer than 108 bytes. Removed at the end.
e2e_runtime_dir() {
  if [ -z "$E2E_RUNTIME" ]; then
    E2E_RUNTIME=$(mktemp -d /tmp/e2e-run.XXXXXX) || e2e_fail "no runtime folder"
    chmod 700 "$E2E_RUNTIME"
  fi
  [ -z "${1:-}" ] || chown "$1:" "$E2E_RUNTIME" || e2e_fail "chown $1 $E2E_RUNTIME"
  export XDG_RUNTIME_DIR=$E2E_RUNTIME
}

# e2e_weston_x11 SOCKET WIDTH HEIGHT SCALE [ARGS...]: weston on the Xvfb through its X11
# backend, one output of WIDTHxHEIGHT logical pixels at SCALE, no panel; returns once its
# window (E2E_WESTON_WINDOW) is there. Programs reach it with WAYLAND_DISPLAY=SOCKET.
e2e_weston_x11() {
  local socket=$1 width=$2 height=$3 scale=$4
  shift 4
  e2e_runtime_dir
  printf '[shell]\npanel-position=none\n' >"$E2E_OUT/weston.ini"
  weston --backend=x11-backend.so --socket="$socket" --width="$width" --height="$height" --scale="$scale" \
    --idle-time=0 --config="$E2E_OUT/weston.ini" "$@" >"$E2E_OUT/weston.log" 2>&1 &
  E2E_WESTON_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    E2E_WESTON_WINDOW=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n1)
    [ -n "$E2E_WESTON_WINDOW" ] && return 0
    kill -0 "$E2E_WESTON_PID" 2>/dev/null || e2e_fail "weston did not start: $(tail -n3 "$E2E_OUT/weston.log")"
    sleep 0.05
  done
  e2e_fail "no weston window within ${E2E_TIMEOUT}s"
}

# Before its X server: weston without it does not end on TERM.
e2e_stop_weston() {
  [ -z "$E2E_WESTON_PID" ] || e2e_stop "$E2E_WESTON_PID"
  E2E_WESTON_PID=
}

# e2e_sway EXECUTABLE: sway headless (one 1920x1080 output at scale 1, no XWayland) as an
# ordinary user, since it refuses root; returns once its sockets are there, with SWAYSOCK and
# WAYLAND_DISPLAY set and DISPLAY unset. E2E_SWAY_HOME is that user's private home (with the
# registry folders), E2E_EXE the executable where the user can reach it. A virtual keyboard is
# held for the whole case: the headless seat has a keyboard only while one exists, and each
# wtype would otherwise add and take away the seat's keyboard (a program loses the keys sent
# to a window it has just mapped). Stopped by e2e_cleanup.
e2e_sway() {
  local tool socket=
  for tool in sway swaymsg grim wtype setpriv; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
  done
  E2E_SWAY_USER=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    # An ordinary user of the system's own, without a login.
    E2E_SWAY_USER=e2e-desktop
    id "$E2E_SWAY_USER" >/dev/null 2>&1 ||
      useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$E2E_SWAY_USER" 2>/dev/null || id "$E2E_SWAY_USER" >/dev/null 2>&1 ||
      e2e_skip "no ordinary user to run sway as (useradd failed)"
  fi
  e2e_runtime_dir "$E2E_SWAY_USER"
  E2E_SWAY_HOME=$(mktemp -d /tmp/e2e-home.XXXXXX) || e2e_fail "mktemp"
  mkdir -p "$E2E_SWAY_HOME/user" "$E2E_SWAY_HOME/machine"
  printf 'output HEADLESS-1 resolution 1920x1080 scale 1\nxwayland disable\n' >"$E2E_SWAY_HOME/sway.config"
  # The program may lie where that user cannot reach it (a checkout in root's home).
  E2E_EXE=$1
  e2e_as_user test -x "$E2E_EXE"
  if ! "${CMD[@]}"; then
    cp "$E2E_EXE" "$E2E_SWAY_HOME/" && E2E_EXE=$E2E_SWAY_HOME/$(basename "$1")
  fi
  chown -R "$E2E_SWAY_USER:" "$E2E_SWAY_HOME"
  e2e_as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_SWAY_HOME/sway.config"
  "${CMD[@]}" >"$E2E_OUT/sway.log" 2>&1 &
  E2E_SWAY_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    socket=$(ls "$E2E_RUNTIME"/sway-ipc.*.sock 2>/dev/null | head -n1)
    [ -n "$socket" ] && ls "$E2E_RUNTIME"/wayland-? >/dev/null 2>&1 && break
    kill -0 "$E2E_SWAY_PID" 2>/dev/null || e2e_fail "sway did not start: $(tail -n3 "$E2E_OUT/sway.log")"
    sleep 0.05
  done
  [ -n "$socket" ] || e2e_fail "sway gave no sockets"
  export SWAYSOCK=$socket WAYLAND_DISPLAY
  WAYLAND_DISPLAY=$(basename "$(ls "$E2E_RUNTIME"/wayland-? | head -n1)")
  unset DISPLAY
  # libdecor and Mesa, loaded by SDL under Wayland, keep allocations to the end in modules
  # already unloaded: the leak checker cannot tell them from ours here.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  wtype -s 600000 &
  E2E_KEYBOARD_PID=$!
}

# e2e_as_user COMMAND...: sets CMD to the words that run the command as sway's user, with
# the session's environment; each program in it replaces the one before, so a started one's
# process id is the command's.
e2e_as_user() {
  CMD=()
  [ "$(id -u)" -ne 0 ] || CMD=(setpriv --reuid="$E2E_SWAY_USER" --regid="$E2E_SWAY_USER" --init-groups --)
  CMD+=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$E2E_SWAY_HOME" LANG=C.UTF-8 LC_ALL=C.UTF-8
        XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}"
        WIN32_REGISTRY_HKCU="$E2E_SWAY_HOME/user" WIN32_REGISTRY_HKLM="$E2E_SWAY_HOME/machine"
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@")
}

# e2e_start PROGRAM [ARGS...]: starts the program under test in the background.
e2e_start() {
  "$@" >"$E2E_OUT/program.log" 2>&1 &
  E2E_PID=$!
}

e2e_running() { kill -0 "$E2E_PID" 2>/dev/null; }

# e2e_wait_window NAME: waits until a visible window of that name exists; its id in E2E_WINDOW.
e2e_wait_window() {
  local name=$1 id
  E2E_WINDOW=
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { E2E_WINDOW=$id; return 0; }
    e2e_running || e2e_fail "the program ended before showing '$name'"
    sleep 0.05
  done
  e2e_fail "no window '$name' within ${E2E_TIMEOUT}s"
}

# e2e_wait_gone NAME: waits until no visible window of that name is left.
e2e_wait_gone() {
  local name=$1
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  e2e_fail "window '$name' still there after ${E2E_TIMEOUT}s"
}

# e2e_wait_log REGEX [COUNT]: waits until the program's output has COUNT (1)
# lines matching the extended regular expression.
e2e_wait_log() {
  local re=$1 count=${2:-1} got=0
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    got=$(grep -cE -- "$re" "$E2E_OUT/program.log")
    [ "$got" -ge "$count" ] && return 0
    e2e_running || break
    sleep 0.05
  done
  e2e_fail "program output has $got of $count lines matching '$re'"
}
e2e_log_count() { grep -cE -- "$1" "$E2E_OUT/program.log"; }

# Input, to the window that has the keyboard focus / under the pointer.
e2e_key() { xdotool key --delay 30 "$@" || e2e_fail "xdotool key $*"; }
e2e_keydown() { xdotool keydown "$1" || e2e_fail "xdotool keydown $1"; }
e2e_keyup() { xdotool keyup "$1" || e2e_fail "xdotool keyup $1"; }
# e2e_type TEXT: types UTF-8 text. Characters the keyboard lacks are first given
# keys of their own: xdotool would otherwise map each to a spare key just for
# its press, and a program still busy when the mapping changes back reads the
# key as nothing (lost letters under load).
declare -A E2E_BOUND=()
E2E_FREE_KEYCODE=255 # the media keys at the top, down to 211, are given away
e2e_type() {
  local text=$1 ch cp exprs=()
  while IFS= read -r ch; do
    [ -z "$ch" ] || [ -n "${E2E_BOUND[$ch]:-}" ] && continue
    cp=$(LC_ALL=C.UTF-8 printf '%d' "'$ch")
    [ "$cp" -lt 128 ] && continue
    [ "$E2E_FREE_KEYCODE" -ge 211 ] || e2e_fail "e2e_type: no keys left for more characters"
    exprs+=(-e "keycode $E2E_FREE_KEYCODE = $(printf 'U%04X' "$cp")")
    E2E_BOUND[$ch]=$E2E_FREE_KEYCODE
    E2E_FREE_KEYCODE=$((E2E_FREE_KEYCODE - 1))
  done < <(LC_ALL=C.UTF-8 grep -o . <<<"$text")
  [ ${#exprs[@]} -eq 0 ] || xmodmap "${exprs[@]}" || e2e_fail "xmodmap"
  LC_ALL=C.UTF-8 xdotool type --delay 30 "$text" || e2e_fail "xdotool type $text"
}
# A synced move to where the pointer already is can wait for ever: it is given 5 s.
e2e_sync_move() {
  local status=0
  timeout 5 xdotool mousemove --sync "$1" "$2" || status=$?
  [ $status = 0 ] || [ $status = 124 ]
}
e2e_move() { e2e_sync_move "$1" "$2" || e2e_fail "xdotool mousemove $1 $2"; }
# e2e_drag X1 Y1 X2 Y2: the left button held from one point to the other, in steps.
e2e_drag() {
  e2e_move "$1" "$2"
  xdotool mousedown 1 || e2e_fail "xdotool mousedown"
  local i
  for i in 1 2 3 4 5 6 7 8; do
    e2e_sync_move $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)); sleep 0.03
  done
  xdotool mouseup 1 || e2e_fail "xdotool mouseup"
}
e2e_click() { e2e_move "$1" "$2"; xdotool click "${3:-1}" || e2e_fail "xdotool click"; }
# Gives the X focus to a window, as a window manager would on a click.
# A window that keeps the focus already can leave a synced request waiting: 5 s at most.
e2e_focus() {
  local status=0
  timeout 5 xdotool windowfocus --sync "$1" || status=$?
  [ $status = 0 ] || [ $status = 124 ] || e2e_fail "xdotool windowfocus $1"
}

# e2e_shot: a fresh screenshot of the whole screen into $E2E_SHOT. xwd reads the
# windows one by one and fails when one of them closes meanwhile (a tooltip or a
# menu going away): that shot is taken again.
e2e_shot() {
  local try
  E2E_SHOT="$E2E_OUT/shot.xwd"
  for try in 1 2 3 4 5; do
    xwd -root -silent >"$E2E_SHOT" 2>"$E2E_OUT/xwd.log" && return 0
    sleep 0.05
  done
  e2e_fail "xwd failed: $(tail -n3 "$E2E_OUT/xwd.log")"
}

# Pixels of the last screenshot (rrggbb, lower case).
e2e_pixel() { "${E2E_XWDPIX:?the pixel reader}" "$E2E_SHOT" "$1" "$2"; }
e2e_rect() { "${E2E_XWDPIX:?the pixel reader}" "$E2E_SHOT" "$1" "$2" "$3" "$4"; }   # rrggbb or "mixed"
e2e_find() { "${E2E_XWDPIX:?the pixel reader}" "$E2E_SHOT" find "$1"; }               # "X Y W H" or "none"

# e2e_dark X Y W H: how many nearly black pixels the last screenshot has there (typed text).
e2e_dark() {
  /usr/bin/convert "xwd:$E2E_SHOT" -crop "$3x$4+$1+$2" +repage -fx '(r < 0.25 && g < 0.25 && b < 0.25) ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}

# e2e_program_windows: the started program's visible windows as "WxH+X+Y" lines, sorted.
e2e_program_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
    xdotool getwindowgeometry --shell "$w" | tr '\n' ' ' | sed -E 's/.*X=([-0-9]+) Y=([-0-9]+) WIDTH=([0-9]+) HEIGHT=([0-9]+).*/\3x\4+\1+\2/'
    echo
  done | sort
}

# e2e_expect WHAT ACTUAL EXPECTED
e2e_expect() { [ "$2" = "$3" ] || e2e_fail "$1: got '$2', expected '$3'"; }

# e2e_wait_for DESCRIPTION EXPECTED COMMAND...: takes screenshots until the
# command's output (run on each shot) is EXPECTED. The screenshot waits end by the clock,
# not after so many tries: taking and reading a shot of a large screen on a busy machine
# takes seconds, far longer than the pause between tries.
e2e_wait_for() {
  local what=$1 want=$2 got= until=$((SECONDS + E2E_TIMEOUT)); shift 2
  while :; do
    e2e_shot
    got=$("$@") || got= # a shot taken while a window changed can be unreadable
    [ "$got" = "$want" ] && return 0
    [ "$SECONDS" -lt "$until" ] || break
    sleep 0.1
  done
  e2e_fail "$what: still '$got' after ${E2E_TIMEOUT}s, expected '$want'"
}
# e2e_wait_until DESCRIPTION COMMAND...: takes screenshots until the command succeeds on one.
e2e_wait_until() {
  local what=$1 until=$((SECONDS + E2E_TIMEOUT)); shift
  while :; do
    e2e_shot
    "$@" && return 0
    [ "$SECONDS" -lt "$until" ] || break
    sleep 0.1
  done
  e2e_fail "$what: not within ${E2E_TIMEOUT}s"
}
e2e_wait_pixel() { e2e_wait_for "pixel $1,$2" "$3" e2e_pixel "$1" "$2"; }
e2e_wait_rect() { e2e_wait_for "rectangle $1,$2 $3x$4" "$5" e2e_rect "$1" "$2" "$3" "$4"; }
e2e_wait_find() { e2e_wait_for "colour $1" "$2" e2e_find "$1"; }

# e2e_glint_play_to_result: drops columns in glint until a game ends with points and its
# name dialog shows; a game over without points starts another game.
e2e_glint_play_to_result() {
  local i
  for ((i = 0; i < 150; i++)); do
    xdotool search --onlyvisible --name '^Game over$' >/dev/null 2>&1 && return 0
    if xdotool search --onlyvisible --name '^Prism Stacks$' >/dev/null 2>&1; then
      e2e_key Return # a game without points: another one
      e2e_wait_gone 'Prism Stacks'
      e2e_key alt+g n
    fi
    e2e_key space
    sleep 0.3
  done
  e2e_fail "no game ended with a result for the table"
}

# e2e_finish: the program must end by itself on SIGTERM, with status 0 and no
# sanitizer report; then the case passes.
e2e_finish() {
  local status
  e2e_running || e2e_fail "the program had already ended"
  kill -TERM "$E2E_PID"
  for _ in $(seq $((E2E_TIMEOUT * 20))); do e2e_running || break; sleep 0.05; done
  e2e_running && e2e_fail "the program did not end on SIGTERM"
  wait "$E2E_PID"; status=$?
  E2E_PID=
  grep -q 'Sanitizer' "$E2E_OUT/program.log" && e2e_fail "sanitizer report"
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
  e2e_log "passed"
}

# e2e_appstream_valid METAINFO: appstreamcli has nothing to say of it, not even pedantic
# hints. Debian 12's validator (AppStream 0.16) predates <developer> and calls the tag
# unknown: that hint alone is let through.
e2e_appstream_valid() {
  local out
  out=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || e2e_fail "${1##*/}: $out"
  out=$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE '^I: [^ ]+ unknown-tag developer$')
  [ -z "$out" ] || e2e_fail "${1##*/}: $out"
}
