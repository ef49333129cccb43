#!/usr/bin/env bash
# halvik's commands on a study's records, without any display: the table of a folder of
# record fixtures, and the PDF report of a record, read back with poppler's tools.
# Usage: halvik_study.sh CASE HALVIK FIXTURES
#   summary   --summary on the fixtures, an empty and a missing folder, -o, a failed write
#   report    --report of every kind of record: every field and answer in the page's text,
#             fonts embedded, one A4 page; bad records and existing files refused
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2 fixtures=$3
expected_csv=$(dirname "$fixtures")/study-summary.csv
work=$E2E_OUT/work
rm -rf "$work"
mkdir -p "$work"

# run ARGS...: the program's status, stdout and stderr in $status, $out, $err.
run() {
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" 2>"$E2E_OUT/stderr")
  status=$?
  err=$(cat "$E2E_OUT/stderr")
}
# The folder's names, sizes and contents, to see that nothing in it changed.
fingerprint() { (cd "$1" && ls -lA --time-style=+%s.%N . && cat ./*) | sha256sum; }

case $case_name in
summary)
  cp -a "$fixtures" "$work/study"
  before=$(fingerprint "$work/study")
  problems="halvik: $work/study/cut-short.json: cut short (it ends inside the record, line 19)
halvik: $work/study/damaged.json: damaged (line 6: a member's name is not a string)
halvik: $work/study/newer.json: a newer record format (2) than this halvik reads (1)
halvik: $work/study/settings.json: not a halvik record (JSON of another kind)"
  run --summary "$work/study"
  e2e_expect "status with bad records" "$status" 1
  e2e_expect "stdout" "$out" "$(cat "$expected_csv")"
  e2e_expect "stderr" "$err" "$problems"
  run --summary "$work/study" -o "$work/table.csv"
  e2e_expect "status with -o" "$status $out" "1 "
  cmp "$work/table.csv" "$expected_csv" || e2e_fail "the table written with -o differs"
  e2e_expect "the study's folder" "$(fingerprint "$work/study")" "$before"

  mkdir "$work/empty"
  run --summary "$work/empty"
  e2e_expect "an empty folder" "$status|$out|$err" "0|$(head -n1 "$expected_csv")|"
  run --summary "$work/missing"
  e2e_expect "a missing folder" "$status|$out|$err" \
    "2||halvik: cannot read the folder '$work/missing': No such file or directory"

  # A disk that fills up while the table is written: the old table stays, nothing else.
  echo old >"$work/table.csv"
  # (stderr through a pipe, which the limit on file sizes does not stop)
  err=$( (trap '' XFSZ; ulimit -f 0; exec env -u DISPLAY "$program" --summary "$work/study" -o "$work/table.csv") 2>&1)
  e2e_expect "a failed write" "$?|$(tail -n1 <<<"$err")" "2|halvik: cannot write '$work/table.csv': File too large"
  e2e_expect "the old table" "$(cat "$work/table.csv")" old
  e2e_expect "files beside it" "$(ls -A "$work")" "empty
study
table.csv"
  ;;
report)
  command -v pdftotext >/dev/null || e2e_skip "poppler-utils is not installed (./run test installs it)"
  # record, then the texts its page must hold, one a line.
  check_report() {
    local record=$1 pdf=$work/${1%.json}.pdf text line
    run --report "$fixtures/$record" -o "$pdf"
    e2e_expect "status of --report $record" "$status|$out|$err" "0||"
    text=$(pdftotext "$pdf" -) || e2e_fail "pdftotext $pdf"
    while IFS= read -r line; do
      [ -z "$line" ] || grep -qxF -- "$line" <<<"$text" || e2e_fail "$record: no line '$line' in the report:
$text"
    done <<<"$2"
    pdfinfo "$pdf" | grep -q '^Pages: *1$' || e2e_fail "$record: not one page"
    pdfinfo "$pdf" | grep -q '^Page size: *595.276 x 841.89 pts (A4)$' || e2e_fail "$record: not A4"
    pdffonts "$pdf" | tail -n +3 | awk '$(NF-4) != "yes" { exit 1 }' || e2e_fail "$record: a font is not embedded"
  }
  interrupted_banner='PŘERUŠENO: test nebyl dokončen a výsledek nebyl vyhodnocen.'
  check_report P-017-20260305-140709.json "P-017
5. 3. 2026 (UTC+01:00)
14:07:09
14:07:29
25
0 min 20 s
dokončen
4 z 15
4
80 - 89
Záznam: P-017-20260305-140709.json (halvik 1.2)
ZÁT
TAH
PÍR
PA
...KA, ...AH, ...ĚŽ"
  grep -qF "ČAS VYPRŠEL" <<<"$(pdftotext "$work/P-017-20260305-140709.pdf" -)" && e2e_fail "a banner on a finished test"
  check_report P-018-20260305-150000.json "ČAS VYPRŠEL: test skončil po dvaceti minutách.
P-018
14
15:00:00
15:20:01
20 min 01 s
vypršel čas
6 z 15
7
100 - 109
tah
UŽKA
PICE
KETA
LICE
HODA"
  check_report P-019-20260305-133000.json "$interrupted_banner
P-019
5. 3. 2026 (UTC+00:00)
67
1 min 05 s
přerušen
1 z 15
nevyhodnoceno
Xy"
  check_report P-020-20260305-160000.json "$interrupted_banner
neuveden
0 z 15"
  e2e_expect "unknown end and time" "$(pdftotext "$work/P-020-20260305-160000.pdf" - | grep -cx neuveden)" 2
  # Every answer the test accepts, in its Czech letters, beside "ano".
  check_report P-021-20260305-160000.json "$(printf '%s\n' ZÁT TAH PÍR POH SOU UŽKA PICE KETA LICE HODA STO LAD STA ST PA \
    '140 a více' '15 z 15' 19 8 '10 min 00 s')"
  e2e_expect "items that count" "$(pdftotext "$work/P-021-20260305-160000.pdf" - | grep -cx ano)" 15

  # An existing file is kept without --force and replaced with it.
  pdf=$work/P-017-20260305-140709.pdf
  echo kept >"$pdf"
  run --report "$fixtures/P-017-20260305-140709.json" -o "$pdf"
  e2e_expect "an existing file" "$status|$err|$(cat "$pdf")" "2|halvik: '$pdf' exists (--force replaces it)|kept"
  run --report "$fixtures/P-017-20260305-140709.json" -o "$pdf" --force
  e2e_expect "--force" "$status|$err|$(head -c 5 "$pdf")" "0||%PDF-"
  # A bad or missing record: one line, status 2, no file.
  for bad in damaged.json cut-short.json missing.json; do
    run --report "$fixtures/$bad" -o "$work/bad.pdf"
    e2e_expect "status of $bad" "$status" 2
    e2e_expect "lines from $bad" "$(wc -l <"$E2E_OUT/stderr")" 1
    case $err in "halvik: cannot read the record '$fixtures/$bad': "*) ;; *) e2e_fail "message: $err" ;; esac
    [ ! -e "$work/bad.pdf" ] || e2e_fail "a file was made from $bad"
  done
  ;;
*) e2e_fail "no case $case_name" ;;
esac
e2e_log passed
