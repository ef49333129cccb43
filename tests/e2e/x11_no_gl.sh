#!/usr/bin/env bash
# A program under X11 shows its first frame without OpenGL: its pixels go to the X server
# as they are, so no libEGL, libGL or DRI driver is mapped then. (wayland.sh checks the same
# under Wayland.) Usage: x11_no_gl.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

home=$E2E_OUT/home
rm -rf "$home"
mkdir -p "$home/user" "$home/machine"
export HOME=$home WIN32_REGISTRY_HKCU=$home/user WIN32_REGISTRY_HKLM=$home/machine
unset WIN32_DISPLAY_SCALE

e2e_xvfb 1280x1024x24
SDLHOST_REPORT_FIRST_FRAME=1 e2e_start "$program"
e2e_wait_log 'sdlhost: first frame'
gl=$(grep -oE '[^/ ]*(libEGL|libGL|_dri)[^/ ]*\.so[^ ]*' /proc/"$E2E_PID"/maps | sort -u | tr '\n' ' ')
e2e_expect "OpenGL libraries mapped after the first frame" "$gl" ""
e2e_finish
