#!/usr/bin/env bash
# Both programs as the desktops people run see them: the relations and names they are told
# (full screen, owner, window type, class or app_id, name), where the windows end up, and a
# close asked for by the desktop. X11 window managers under Xvfb (mutter, xfwm4, openbox),
# read with xprop; sway headless (Wayland, tiling), read from its tree, run as an ordinary
# user since it refuses root.
# Usage: desktops.sh DESKTOP PROGRAM EXECUTABLE DESKTOP_ENTRY [SHOT_FOLDER]
# SHOT_FOLDER, when given, receives the screenshots under sway (halvik.png, glint-about.png).
source "$(dirname "$0")/lib.sh"
desktop=$1 program=$2 exe=$3 entry=$4 shots=${5:-}

app_id=$(basename "$entry" .desktop.in)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || e2e_fail "$entry has no StartupWMClass"
title=$(sed -n 's/^Name=//p' "$entry")

near() { [ $(($1 - $2)) -le 4 ] && [ $(($2 - $1)) -le 4 ]; } # within a few pixels

# e2e_wait_exit STATUS: the program ends by itself, with that status and no sanitizer report.
wait_exit() {
  local status
  for _ in $(seq $((E2E_TIMEOUT * 20))); do e2e_running || break; sleep 0.05; done
  e2e_running && e2e_fail "the program did not end"
  wait "$E2E_PID"; status=$?
  E2E_PID=
  grep -q 'Sanitizer' "$E2E_OUT/program.log" && e2e_fail "sanitizer report"
  e2e_expect "exit status" "$status" "$1"
  e2e_log "passed"
  exit 0
}

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"

# ---- X11: a window manager on Xvfb ------------------------------------------------------
x11_window() { # x11_window NAME: the visible window of the program with that name, waited for
  e2e_wait_window "$1"
  echo "$E2E_WINDOW"
}
prop() { xprop -id "$1" "$2" 2>/dev/null | sed -E 's/^[^ ]+( =|:) //'; }
geometry() { # geometry WINDOW: "X Y W H"
  xdotool getwindowgeometry --shell "$1" | sed -En 's/^(X|Y|WIDTH|HEIGHT)=//p' | tr '\n' ' ' | sed 's/ $//'
}
expect_dialog_of() { # expect_dialog_of DIALOG OWNER
  e2e_expect "the dialog's window type" "$(prop "$1" _NET_WM_WINDOW_TYPE)" _NET_WM_WINDOW_TYPE_DIALOG
  e2e_expect "the dialog's owner" "$(prop "$1" WM_TRANSIENT_FOR)" "window id # $(printf '0x%x' "$2")"
}
close_x11() { wmctrl -i -c "$1" || e2e_fail "wmctrl -c $1"; } # as a taskbar asks

x11_case() {
  command -v xprop >/dev/null || e2e_skip "xprop is not installed (./run test installs it)"
  command -v wmctrl >/dev/null || e2e_skip "wmctrl is not installed (./run test installs it)"
  e2e_xvfb 1024x768x24
  e2e_wm "$desktop"
  export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
  e2e_start "$exe"
  case $program in
  halvik)
    local form= backdrop= window x y w h
    # Both are named by the program: the backdrop is the one that covers the screen.
    for _ in $(seq $((E2E_TIMEOUT * 20))); do
      for window in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        if [ "$(geometry "$window")" = "0 0 1024 768" ]; then backdrop=$window; else form=$window; fi
      done
      [ -n "$backdrop" ] && [ -n "$form" ] && break
      e2e_running || e2e_fail "the program ended"
      sleep 0.05
    done
    [ -n "$backdrop" ] && [ -n "$form" ] || e2e_fail "no backdrop and form: $(e2e_program_windows | tr '\n' ' ')"
    e2e_expect "the form's name" "$(prop "$form" _NET_WM_NAME)" "\"$title\""
    [[ $(prop "$backdrop" _NET_WM_STATE) == *_NET_WM_STATE_FULLSCREEN* ]] ||
      e2e_fail "the backdrop is not full screen: $(prop "$backdrop" _NET_WM_STATE)"
    read -r x y w h <<<"$(geometry "$form")"
    e2e_expect "the form's size" "$w $h" "800 600"
    near "$x" 112 && near "$y" 84 || e2e_fail "the form at $x,$y, not centred"
    e2e_expect "the form's class" "$(prop "$form" WM_CLASS)" "\"$wm_class\", \"$wm_class\""
    [[ $(prop "$form" _NET_WM_STATE) != *SKIP_TASKBAR* ]] || e2e_fail "the form is kept out of the taskbar"
    # A click on the backdrop leaves the form in front: the age typed goes to its box.
    e2e_click 40 40
    e2e_type 25
    e2e_key Return
    e2e_wait_pixel $((x + 1 + 372)) $((y + 20 + 258)) ffffff # item 1 shows
    # Closed from the desktop, the form asks as its Konec does; "Ano" ends the program.
    close_x11 "$form"
    local question
    question=$(x11_window 'Dr\. Kvelo')
    expect_dialog_of "$question" "$form"
    read -r x y w h <<<"$(geometry "$question")"
    near $((x + w / 2)) 512 && near $((y + h / 2)) 384 || e2e_fail "the question at $x,$y, not centred"
    e2e_key Return
    wait_exit 0
    ;;
  glint)
    local main about mx my mw mh x y w h
    main=$(x11_window 'Prism Stacks 1\.2')
    e2e_expect "the main window's class" "$(prop "$main" WM_CLASS)" "\"$wm_class\", \"$wm_class\""
    e2e_key alt+h a
    about=$(x11_window About)
    expect_dialog_of "$about" "$main"
    read -r mx my mw mh <<<"$(geometry "$main")"
    read -r x y w h <<<"$(geometry "$about")"
    near $((x + w / 2)) $((mx + mw / 2)) && near $((y + h / 2)) $((my + mh / 2)) ||
      e2e_fail "About at $x,$y ${w}x$h is not centred on the main window at $mx,$my ${mw}x$mh"
    e2e_key Return
    e2e_wait_gone About
    close_x11 "$main" # the game's own Exit ends it without a question
    wait_exit 0
    ;;
  esac
}

# ---- sway: a tiling Wayland desktop ---------------------------------------------------
tree() { swaymsg -r -t get_tree; }
# windows: the program's windows as lines "ID KIND FULLSCREEN X Y W H NAME", KIND con
# (tiled) or floating_con.
windows() {
  tree | jq -r --arg id "$app_id" '.. | objects | select(.app_id? == $id) |
    "\(.id) \(.type) \(.fullscreen_mode) \(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.name)"'
}
wait_windows() { # wait_windows COUNT: until the program has that many windows
  local got=
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    got=$(windows | wc -l)
    [ "$got" -eq "$1" ] && return 0
    e2e_running || e2e_fail "the program ended"
    sleep 0.05
  done
  e2e_fail "the program has $got windows, not $1: $(windows)"
}
named() { windows | awk -v n="$1" '{ name = $8; for (i = 9; i <= NF; i++) name = name " " $i } name == n'; }
wait_named() { # wait_named NAME: until the program has a window of that name
  for _ in $(seq $((E2E_TIMEOUT * 20))); do
    [ -n "$(named "$1")" ] && return 0
    e2e_running || e2e_fail "the program ended"
    sleep 0.05
  done
  e2e_fail "no window '$1': $(windows)"
}
shot() { # shot FILE: the output as sway shows it
  grim "$E2E_OUT/$1" || e2e_fail "grim"
  [ -z "$shots" ] || cp "$E2E_OUT/$1" "$shots/$1"
}
key() { wtype "$@" || e2e_fail "wtype $*"; } # one virtual keyboard per call
# answer_darkness WTYPE-ARGS...: types them into halvik's answer box (the red in the left half
# of the form at form_x, form_y, form_w, form_h), counts its dark pixels (the letters), and
# empties it again.
answer_darkness() {
  key "$@"
  sleep 0.5
  grim "$E2E_OUT/answer.png" || e2e_fail "grim"
  E2E_SHOT=$E2E_OUT/answer.xwd
  /usr/bin/convert "$E2E_OUT/answer.png" "xwd:$E2E_SHOT" || e2e_fail "convert"
  local box
  box=$("$E2E_XWDPIX" "$E2E_SHOT" find ff0000 "$form_x" "$form_y" $((form_w / 2)) "$form_h")
  [ "$box" != none ] || e2e_fail "no answer box"
  e2e_dark $box
  key -k BackSpace -k BackSpace -k BackSpace
  sleep 0.3
}
click() { # click X Y: the seat's pointer, as a mouse would
  swaymsg -q "seat seat0 cursor set $1 $2" && swaymsg -q "seat seat0 cursor press button1" &&
    swaymsg -q "seat seat0 cursor release button1" || e2e_fail "click at $1,$2"
}

sway_case() {
  local tool
  for tool in sway swaymsg grim wtype jq setpriv wl-copy wl-paste; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed (./run test installs it)"
  done
  e2e_sway "$exe"
  exe=$E2E_EXE
  e2e_as_user "$exe"
  e2e_start "${CMD[@]}"

  local id kind fs x y w h name
  case $program in
  halvik)
    wait_windows 2
    e2e_log "windows: $(windows | tr '\n' ';')"
    read -r id kind fs x y w h name <<<"$(windows | awk '$3 == 1')"
    e2e_expect "the full-screen backdrop" "$x $y $w $h" "0 0 1920 1080"
    read -r id kind fs x y w h name <<<"$(windows | awk '$3 == 0')"
    e2e_expect "the form" "$kind $w $h $name" "floating_con 800 600 $title"
    near "$x" 560 && near "$y" 240 || e2e_fail "the form at $x,$y, not centred"
    local form=$id
    key 25
    sleep 0.5
    shot halvik.png
    # Czech letters from dead keys: what the compositor's keyboard composes is what typing
    # the letters themselves gives, and not the bare letters. One wtype each: a new keyboard
    # would start the composing afresh.
    key -k Return
    sleep 1
    local direct composed plain form_x=$x form_y=$y form_w=$w form_h=$h
    direct=$(answer_darkness ěá)
    composed=$(answer_darkness -k dead_caron -k e -k dead_acute -k a)
    plain=$(answer_darkness ea)
    e2e_log "dark pixels in the answer: $direct typed, $composed composed, $plain plain"
    e2e_expect "the letters composed from dead keys" "$composed" "$direct"
    [ "$plain" != "$direct" ] || e2e_fail "the accents make no difference in the answer box"
    # The clipboard both ways: pasted in upper case (the answer box takes letters only), and
    # copied out again after another program took it, for that program to paste.
    e2e_as_user sh -c "printf 'z1á' | wl-copy"
    "${CMD[@]}" || e2e_fail "wl-copy"
    key -M shift -k Insert -m shift
    sleep 0.5
    key -k Home -M shift -k End -m shift
    key -M ctrl c -m ctrl
    sleep 0.5
    e2e_as_user timeout 5 wl-paste -n
    e2e_expect "the clipboard copied from the answer" "$("${CMD[@]}")" "ZÁ"
    # Closed from the desktop, the form asks as its Konec does; "Ano" ends the program.
    swaymsg -q "[con_id=$form] kill" || e2e_fail "swaymsg kill"
    wait_windows 3
    read -r id kind fs x y w h name <<<"$(named 'Dr. Kvelo')"
    [ "$kind" = floating_con ] || e2e_fail "the question is not floating: $(windows)"
    near $((x + w / 2)) 960 && near $((y + h / 2)) 540 || e2e_fail "the question at $x,$y ${w}x$h, not centred"
    key -k Return
    wait_exit 0
    ;;
  glint)
    wait_windows 1
    read -r id kind fs x y w h name <<<"$(windows)"
    e2e_expect "the main window" "$kind $name" "floating_con Prism Stacks 1.2"
    local main=$id mx=$x my=$y mw=$w mh=$h
    # Help's A chooses About from its menu.
    key -M alt h -m alt -s 500 a
    wait_named About
    read -r id kind fs x y w h name <<<"$(named About)"
    [ "$kind" = floating_con ] || e2e_fail "About is not floating: $(windows)"
    near $((x + w / 2)) $((mx + mw / 2)) && near $((y + h / 2)) $((my + mh / 2)) ||
      e2e_fail "About at $x,$y ${w}x$h is not centred on the main window at $mx,$my ${mw}x$mh"
    sleep 0.5
    shot glint-about.png
    key -k Return
    wait_windows 1
    swaymsg -q "[con_id=$main] kill" || e2e_fail "swaymsg kill"
    wait_exit 0
    ;;
  esac
}

# No window manager: another client unmaps the main window and maps it again (SDL reports
# the unmapping as a minimising); it comes back drawn whole, not black.
bare_case() {
  [ "$program" = glint ] || e2e_fail "the bare case is glint's"
  e2e_xvfb 1024x768x24
  export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
  e2e_start "$exe"
  local main caption x y w h
  main=$(x11_window 'Prism Stacks 1\.2')
  e2e_wait_until "the active caption" eval '[ "$(e2e_find 000080)" != none ]'
  caption=$(e2e_find 000080)
  xdotool windowunmap --sync "$main" || e2e_fail "xdotool windowunmap"
  xdotool windowmap --sync "$main" || e2e_fail "xdotool windowmap"
  e2e_wait_find 000080 "$caption"
  read -r x y w h <<<"$(geometry "$main")"
  e2e_expect "the menu bar" "$(e2e_pixel $((x + w / 2)) $((y + 3 + 18 + 8)))" c0c0c0
  e2e_finish
  exit 0
}

case $desktop in
none) bare_case ;;
mutter | xfwm4 | openbox) x11_case ;;
sway) sway_case ;;
*) e2e_fail "no desktop '$desktop'" ;;
esac
e2e_fail "no check ran"
