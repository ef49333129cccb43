#!/usr/bin/env bash
# The benchmark of the real programs: glint and halvik beside the floor (bench_floor,
# a bare SDL2 window with a small rectangle updated once a second) under a private
# Xvfb. Each is started several times; the table gives medians and ratios to the
# floor of the same run:
#   - exec to the first frame on screen (the host reports when its first pixels went out),
#   - VmRSS and Pss ten seconds in,
#   - CPU per second in play over thirty seconds: glint in a game at level 0 and in one
#     at the top level (100 ms falls), glint at level 0 with a game pad connected and
#     untouched (SDL's virtual joystick, preloaded: libbench_virtual_pad.so), halvik with
#     the countdown running,
#   - pixels drawn on the screen per second over the same stretch (XDamage).
# Then the same programs under Wayland: weston (on an Xvfb of its own, GL in software) with
# an output of the X screen's size in logical pixels, at scale 1 and at scale 2, keys typed
# on its X server; glint's Game menu is opened and closed as its play begins. No floor there (SDL's own window surface needs OpenGL under
# Wayland) and no damage meter.
#
#   bench/programs.sh BUILD_DIR [OUT_DIR]
#
# BUILD_DIR holds glint, halvik, bench_floor, bench_damage and bench_virtual_pad (an
# optimised build).
# Writes OUT_DIR/programs.txt (the table) and OUT_DIR/programs.tsv (every launch's figures).
# Exits 1 when a goal is missed. Environment: BENCH_RUNS (launches of each program for
# memory and play, 3), BENCH_STARTS (launches for the start-up time, 21: a median of fewer
# moves with whatever else the machine does), BENCH_PLAY_SECONDS (30), BENCH_SETTLE_SECONDS
# (when memory is read, 10), BENCH_SCREEN (1280x1024x24), BENCH_WAYLAND (1; 0 leaves Wayland
# out, as does a machine without weston), BENCH_WAYLAND_STARTS (11).
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [OUT_DIR]" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
out=$(mkdir -p "${2:-$build/bench}" && cd "${2:-$build/bench}" && pwd) || exit 2
here=$(cd "$(dirname "$0")" && pwd)

export E2E_OUT=$out/work E2E_TIMEOUT=20
source "$here/../tests/e2e/lib.sh"

runs=${BENCH_RUNS:-3}
starts=${BENCH_STARTS:-21}
play_seconds=${BENCH_PLAY_SECONDS:-30}
settle_seconds=${BENCH_SETTLE_SECONDS:-10}
screen=${BENCH_SCREEN:-1280x1024x24}
wayland=${BENCH_WAYLAND:-1}
wayland_starts=${BENCH_WAYLAND_STARTS:-11}

floor=$build/bench/bench_floor
glint=$build/glint/glint
halvik=$build/halvik/halvik
damage=$build/bench/bench_damage
pad=$build/bench/libbench_virtual_pad.so
for exe in "$floor" "$glint" "$halvik" "$damage" "$pad"; do
  [ -x "$exe" ] || { echo "bench: $exe is missing (build it first)" >&2; exit 2; }
done

e2e_xvfb "$screen"
tsv=$out/programs.tsv
printf 'program\tlaunch\tfigure\tvalue\n' >"$tsv"

# --- one launch -------------------------------------------------------------------

# use_home NAME [fresh]: a home of the bench's own, nothing of the user's. A fresh one means
# a first start (defaults written, empty score tables); kept, the starts after the first
# are ordinary ones.
use_home() {
  local home=$E2E_OUT/home-$1
  [ "${2:-}" = fresh ] && rm -rf "$home"
  mkdir -p "$home/user" "$home/machine"
  export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
}

# glint_settings W H COLOURS MASS LENGTH SOUND NEXT: the game's stored settings before its start.
glint_settings() {
  local file="$WIN32_REGISTRY_HKCU/Software/Prism Stacks 1.0/Settings.REG_NONE" v bytes=
  mkdir -p "$(dirname "$file")"
  for v in "$@"; do bytes+=$(printf '\\x%02x\\x00\\x00\\x00' "$v"); done
  printf "$bytes" >"$file"
}

# launch PROGRAM: starts it (on the Wayland compositor once WAYLAND_DISPLAY is set), with
# LAUNCH_PRELOAD preloaded when set; LAUNCHED_US is the wall clock of the exec, in microseconds.
launch() {
  : >"$E2E_OUT/program.log" # no line of the last launch may be taken for this one's
  local with=(env) # env execs: the same process
  [ -n "${LAUNCH_PRELOAD:-}" ] && with+=("LD_PRELOAD=$LAUNCH_PRELOAD")
  [ -n "${WAYLAND_DISPLAY:-}" ] && with+=(-u DISPLAY)
  LAUNCHED_US=${EPOCHREALTIME/./}
  SDLHOST_REPORT_FIRST_FRAME=1 e2e_start "${with[@]}" "$1"
}

# Microseconds from the exec to the first frame the program reported. The time is the
# program's own, so looking for it late changes nothing; looking while it starts would take
# CPU from the start being measured (a sed every 25 ms), and more from a longer one.
first_frame_us() {
  local shown=
  sleep 0.25
  for _ in $(seq 800); do
    shown=$(sed -n 's/^sdlhost: first frame at \([0-9]*\)$/\1/p' "$E2E_OUT/program.log" | head -n1)
    [ -n "$shown" ] && break
    e2e_running || e2e_fail "the program ended: $(tail -n3 "$E2E_OUT/program.log")"
    sleep 0.025
  done
  [ -n "$shown" ] || e2e_fail "no first frame within 20 s"
  echo $((shown / 1000 - LAUNCHED_US))
}

stop_program() {
  kill -TERM "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
}

# CPU time of every thread of the program, in nanoseconds (schedstat: exact, not ticks).
cpu_ns() {
  local total=0 t v
  for t in /proc/"$E2E_PID"/task/*/schedstat; do
    read -r v _ <"$t" 2>/dev/null && total=$((total + v))
  done
  echo "$total"
}

# Sleeps until SECONDS after the exec.
sleep_until() {
  local left=$(( $1 * 1000000 - (${EPOCHREALTIME/./} - LAUNCHED_US) ))
  [ $left -gt 0 ] && sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"
  return 0
}

record() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$tsv"; }

# The program's visible windows, counted.
visible_windows() { xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l; }
wait_windows() {
  for _ in $(seq 400); do
    [ "$(visible_windows)" -ge "$1" ] && return 0
    e2e_running || e2e_fail "the program ended: $(tail -n3 "$E2E_OUT/program.log")"
    sleep 0.05
  done
  e2e_fail "fewer than $1 windows after 20 s"
}

# Puts the program in play (what a user does first).
start_play() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    # No window of the program to wait for on the X server: its first frame was reported, and
    # the rest is shown within moments.
    case $1 in
    glint:*)
      # A menu opened and closed during play: its popup's objects and buffers go with it.
      sleep 1.5
      e2e_key alt+g
      sleep 0.5
      e2e_key Escape Escape ;;
    halvik*)
      sleep 1.5      # the form, mapped last, has the keyboard
      xdotool type --delay 30 30 || e2e_fail "xdotool type"
      e2e_key Return ;;
    glint-top*)
      sleep 1.5
      local keys=() i
      for i in $(seq 230); do keys+=(space); done
      xdotool key --delay 8 "${keys[@]}" || e2e_fail "xdotool key"
      sleep 1 ;;
    esac
    return
  fi
  case $1 in
  halvik)
    wait_windows 2       # the backdrop and the form; the focus waits in the age box
    e2e_type 30
    e2e_key Return ;;    # the test starts, and with it the countdown
  glint-top)
    # A wide well of one-block columns that never match: 230 drops reach the level
    # whose columns fall every 100 ms, with room left for the rest of the run.
    e2e_wait_window 'Prism Stacks 1\.2'
    sleep 1.2            # the first tick gives the board the keyboard
    local keys=() i
    for i in $(seq 230); do keys+=(space); done
    xdotool key --delay 8 "${keys[@]}" || e2e_fail "xdotool key"
    sleep 1 ;;
  esac
}

# measure NAME LAUNCH PROGRAM: memory ten seconds in, then CPU and damage over the play time.
# NAME is floor, glint, glint-top, glint-pad or halvik, with ":wl1" or ":wl2" under Wayland.
measure() {
  local name=$1 n=$2 program=$3 before after pixels events
  use_home "${name%%:*}" fresh
  [ "${name%%:*}" = glint-top ] && glint_settings 20 30 12 6 1 0 1
  if [ "${name%%:*}" = glint-pad ]; then LAUNCH_PRELOAD=$pad launch "$program"; else launch "$program"; fi
  first_frame_us >/dev/null
  start_play "$name"
  if [ "${name%%:*}" != glint-top ]; then
    sleep_until "$settle_seconds"
    record "$name" "$n" vmrss_kib "$(awk '/^VmRSS:/ {print $2}' /proc/"$E2E_PID"/status)"
    record "$name" "$n" pss_kib "$(awk '/^Pss:/ {print $2}' /proc/"$E2E_PID"/smaps_rollup)"
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    before=$(cpu_ns)
    sleep "$play_seconds"
    after=$(cpu_ns)
  else
    "$damage" "$play_seconds" >"$E2E_OUT/damage.txt" &
    local meter=$!
    before=$(cpu_ns)
    wait "$meter" || e2e_fail "the damage meter failed"
    after=$(cpu_ns)
  fi
  e2e_running || e2e_fail "$name ended during play: $(tail -n3 "$E2E_OUT/program.log")"
  record "$name" "$n" cpu_us_per_s $(( (after - before) / play_seconds / 1000 ))
  if [ -z "${WAYLAND_DISPLAY:-}" ]; then
    read -r _ pixels _ events <"$E2E_OUT/damage.txt"
    record "$name" "$n" damage_px_per_s $(( pixels / play_seconds ))
    record "$name" "$n" damage_events_per_s_x10 $(( events * 10 / play_seconds ))
  fi
  stop_program
}

# --- the Wayland compositor ---------------------------------------------------------

stop_weston() {
  e2e_stop_weston
  unset WAYLAND_DISPLAY
}

# start_weston SCALE: weston on a private Xvfb of its own (its X11 backend), whose one output is
# BENCH_SCREEN's size in logical pixels at SCALE; keys typed on the X server reach the program
# through it. The programs started after it run on it (WAYLAND_DISPLAY). Its renderer is GL
# (in software here), as on a desktop with a graphics card: it copies each buffer it is given
# into a texture and gives it back at once. (With its pixman renderer it would show our
# buffers themselves and hold each while it is attached: every window would keep two.)
start_weston() {
  local scale=$1 size=${screen%x*}
  local width=${size%x*} height=${size#*x}
  e2e_stop "$E2E_XVFB_PID" # the X11 runs' server
  e2e_xvfb "$((width * scale))x$((height * scale))x24"
  e2e_weston_x11 bench-wayland "$width" "$height" "$scale"
  # Its window has the X focus and the pointer: its keyboard then goes to the program.
  e2e_focus "$E2E_WESTON_WINDOW"
  e2e_move $((width * scale / 2)) $((height * scale / 2))
  export WAYLAND_DISPLAY=bench-wayland
}

# --- the runs ---------------------------------------------------------------------

echo "bench: start-up, $starts launches each" >&2
for p in floor glint halvik; do use_home "$p" fresh; done
for n in $(seq "$starts"); do
  # Interleaved, so that whatever else the machine does weighs on all three alike.
  for p in floor glint halvik; do
    use_home "$p"
    case $p in floor) exe=$floor ;; glint) exe=$glint ;; halvik) exe=$halvik ;; esac
    launch "$exe"
    record "$p" "$n" first_frame_us "$(first_frame_us)"
    sleep 0.3
    stop_program
  done
done
for n in $(seq "$runs"); do
  for p in floor glint glint-pad glint-top halvik; do
    echo "bench: memory and play, launch $n of $runs: $p" >&2
    case $p in floor) exe=$floor ;; glint | glint-pad | glint-top) exe=$glint ;; halvik) exe=$halvik ;; esac
    measure "$p" "$n" "$exe"
  done
done

if [ "$wayland" != 0 ] && ! command -v weston >/dev/null; then
  echo "bench: no weston here: the Wayland rows are left out" >&2
  wayland=0
fi
if [ "$wayland" != 0 ]; then
  for scale in 1 2; do
    start_weston "$scale"
    echo "bench: Wayland at scale $scale: start-up, $wayland_starts launches each" >&2
    for p in glint halvik; do use_home "$p" fresh; done
    for n in $(seq "$wayland_starts"); do
      for p in glint halvik; do
        use_home "$p"
        case $p in glint) exe=$glint ;; halvik) exe=$halvik ;; esac
        launch "$exe"
        record "$p:wl$scale" "$n" first_frame_us "$(first_frame_us)"
        sleep 0.3
        stop_program
      done
    done
    for n in $(seq "$runs"); do
      for p in glint glint-top halvik; do
        echo "bench: Wayland at scale $scale, memory and play, launch $n of $runs: $p" >&2
        case $p in glint | glint-top) exe=$glint ;; halvik) exe=$halvik ;; esac
        measure "$p:wl$scale" "$n" "$exe"
      done
    done
    stop_weston
  done
fi

# --- the table --------------------------------------------------------------------

awk -F'\t' -v runs="$runs" -v starts="$starts" -v screen="$screen" -v size="${screen%x*}" -v play="$play_seconds" \
    -v settle="$settle_seconds" '
NR == 1 { next }
{ key = $1 SUBSEP $3; n = ++count[key]; value[key, n] = $4 }
function median(p, f,    key, n, i, j, t, a) {
  key = p SUBSEP f; n = count[key]
  if (!n) return ""
  for (i = 1; i <= n; i++) a[i] = value[key, i]
  for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function ratio(p, f,    m, base) {
  m = median(p, f); base = median("floor", f)
  if (m == "" || p == "floor") return ""
  if (base <= 0) return "   -  "
  return sprintf("%5.2fx", m / base)
}
function cell(p, f, scale, unit, digits,    m) {
  m = median(p, f)
  if (m == "") return sprintf("%-19s", "-")
  return sprintf("%-19s", sprintf("%.*f %s %s", digits, m / scale, unit, ratio(p, f)))
}
END {
  printf "The programs under Xvfb %s: medians of %d launches (start-up: %d), ratios to the floor\n", screen, runs, starts
  printf "%-26s %-19s %-19s %-19s %-19s %s\n", "", "exec to 1st frame", "VmRSS at " settle " s", "Pss at " settle " s", "CPU in play", "damaged px/s"
  n = split("floor glint glint-pad glint-top halvik glint:wl1 glint-top:wl1 halvik:wl1 glint:wl2 glint-top:wl2 halvik:wl2", programs, " ")
  label["floor"] = "floor (bare SDL2)"; label["glint"] = "glint, level 0"
  label["glint-top"] = "glint, top level"; label["halvik"] = "halvik, countdown"
  label["glint-pad"] = "glint, lvl 0, idle pad"
  for (s = 1; s <= 2; s++) {
    label["glint:wl" s] = "Wayland " s "x: glint, lvl 0"; label["glint-top:wl" s] = "Wayland " s "x: glint, top"
    label["halvik:wl" s] = "Wayland " s "x: halvik"
  }
  for (i = 1; i <= n; i++) {
    p = programs[i]
    if (p ~ /:wl/ && !count[p SUBSEP "cpu_us_per_s"] && !count[p SUBSEP "first_frame_us"]) continue
    printf "%-26s %s %s %s %s %s\n", label[p], cell(p, "first_frame_us", 1000, "ms", 1), cell(p, "vmrss_kib", 1024, "MiB", 1),
           cell(p, "pss_kib", 1024, "MiB", 1), cell(p, "cpu_us_per_s", 1000, "ms/s", 2), cell(p, "damage_px_per_s", 1, "", 0)
  }
  printf "CPU and damage over %d s of play; damage is the area the X server was asked to redraw.\n", play
  printf "Wayland: weston (GL renderer), output %s logical pixels at scale 1 and 2; ratios to the X11 floor.\n\n", size
  missed = 0
  goal("glint", "vmrss_kib", 15 * 1024, "glint resident <= 15 MiB")
  goal("halvik", "vmrss_kib", 20 * 1024, "halvik resident <= 20 MiB")
  goal("glint", "first_frame_us", 1.2 * median("floor", "first_frame_us"), "glint exec to first frame <= 1.2 x the floor")
  goal("glint-pad", "cpu_us_per_s", median("glint", "cpu_us_per_s") + 200, "glint CPU with an untouched pad within 0.2 ms/s of none")
  if (count["glint:wl1" SUBSEP "vmrss_kib"]) {
    goal("glint:wl1", "vmrss_kib", 17 * 1024, "glint resident under Wayland <= 17 MiB")
    goal("halvik:wl1", "vmrss_kib", 19 * 1024, "halvik resident under Wayland <= 19 MiB")
    split("glint halvik", both, " ")
    for (i = 1; i <= 2; i++) {
      p = both[i]
      goal(p ":wl1", "vmrss_kib", median(p, "vmrss_kib") + 3 * 1024, p " resident under Wayland within 3 MiB of X11")
      goal(p ":wl2", "vmrss_kib", median(p ":wl1", "vmrss_kib") + 12 * 1024, p " resident under Wayland at scale 2 within 12 MiB of scale 1")
    }
    split("glint glint-top halvik", played, " ")
    for (i = 1; i <= 3; i++) {
      p = played[i]
      goal(p ":wl1", "cpu_us_per_s", median(p, "cpu_us_per_s") + 500, label[p] " CPU under Wayland within 0.5 ms/s of X11")
    }
    goal("halvik:wl2", "cpu_us_per_s", 2000 - 1, "halvik countdown CPU under Wayland at scale 2 < 2 ms/s")
  }
  exit missed
}
function goal(p, f, limit, text,    m) {
  m = median(p, f)
  if (m == "") { # BENCH_RUNS=0 measures the start-up only
    printf "-       %s: not measured\n", text
    return
  }
  ok = m <= limit
  printf "%s  %s\n", ok ? "met   " : "MISSED", text
  if (!ok) missed = 1
}' "$tsv" | tee "$out/programs.txt"
status=${PIPESTATUS[0]}
echo "figures: $out/programs.txt, every launch: $tsv" >&2
exit "$status"
