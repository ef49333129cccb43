#!/usr/bin/env bash
# The command line, answered without any display: --help and --version, and mistakes
# told in one line with status 2 before a window is tried (without a display a window
# would end the program with status 1 and another message).
# Usage: command_line.sh NAME PROGRAM
source "$(dirname "$0")/lib.sh"
name=$1 program=$2

folder=$E2E_OUT/folder
rm -rf "$folder"
mkdir -p "$folder"

# run ARGS...: the program's status, stdout and stderr in $status, $out, $err.
run() {
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" "$@" 2>"$E2E_OUT/stderr")
  status=$?
  err=$(cat "$E2E_OUT/stderr")
}
# refused LINE ARGS...: status 2, that one line on stderr, nothing on stdout.
refused() {
  local line=$1; shift
  run "$@"
  e2e_expect "status of $*" "$status" 2
  e2e_expect "stderr of $*" "$err" "$line"
  e2e_expect "stdout of $*" "$out" ""
}

run --help
e2e_expect "status of --help" "$status" 0
e2e_expect "first line of --help" "$(head -n1 <<<"$out")" "Usage: $name $([ "$name" = glint ] && echo '[--help | --version]' || echo '[--record DIR [--participant CODE]]')"
e2e_expect "stderr of --help" "$err" ""
run --version
e2e_expect "--version" "$status $out" "0 $name 1.2"
refused "$name: unknown option '--bogus' (see $name --help)" --bogus

if [ "$name" = halvik ]; then
  refused "halvik: cannot keep the record in '$folder/missing': No such file or directory" --record "$folder/missing"
  refused "halvik: cannot keep the record in '/proc': no file can be made in it (No such file or directory)" --record /proc
  refused "halvik: the participant's code 'Jana Nová' is not 1 to 32 letters, digits, '-' and '_'" \
    --record "$folder" --participant 'Jana Nová'
  refused "halvik: --participant needs --record" --participant P1
  # A good line goes on to the display, and stores nothing before the test starts.
  run --record "$folder" --participant P1
  e2e_expect "status of a good line without a display" "$status" 1
  case $err in "halvik: no display found"*) ;; *) e2e_fail "unexpected message: $err" ;; esac
  e2e_expect "files in the folder" "$(ls -A "$folder")" ""
fi
e2e_log passed
