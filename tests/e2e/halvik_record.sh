#!/usr/bin/env bash
# halvik keeping a record of the test (--record): the files as a killed or terminated
# program leaves them, which --summary and --report then read. Usage: halvik_record.sh CASE HALVIK
#   killed      SIGKILL after three answers: the three answers, "interrupted", no end time
#   terminated  SIGTERM after two answers: "interrupted" with the time, status 0
source "$(dirname "$0")/lib.sh"
case_name=$1 program=$2
command -v python3 >/dev/null || e2e_skip "python3 is not installed (./run test installs it)"

records=$E2E_OUT/records
rm -rf "$records"
mkdir -p "$records"

# The record's JSON holds `text` (a Python expression over the parsed `record`).
json_says() {
  python3 - "$records" "$1" <<'PY'
import glob, json, sys
files = glob.glob(sys.argv[1] + "/*.json")
try:
    record = json.load(open(files[0], encoding="utf-8")) if len(files) == 1 else None
except ValueError:
    record = None  # never torn: a failure here is reported by the checks below
sys.exit(0 if record and eval(sys.argv[2]) else 1)
PY
}

# Checks both files: they parse, the JSON has the status and the ended/elapsed pair
# expected, the answers are `answers` (blank-separated, from item 1; the rest empty) in
# both, and the folder holds nothing else, mode 0600.
check_record() {
  local answers=$1 ended=$2 out
  out=$(python3 - "$records" "$answers" "$ended" <<'PY'
import csv, glob, json, os, stat, sys
folder, ended = sys.argv[1], sys.argv[3] == "yes"
answers = sys.argv[2].split(" ")
answers += [""] * (15 - len(answers))
names = sorted(os.listdir(folder))
problems = []
if len(names) != 2 or not names[0].startswith("e2e-17-") or names[0][:-4] + ".json" != names[1]:
    problems.append("files: %s" % names)
for n in names:
    mode = stat.S_IMODE(os.stat(os.path.join(folder, n)).st_mode)
    if mode != 0o600: problems.append("%s has mode %o" % (n, mode))
record = json.load(open(os.path.join(folder, names[1]), encoding="utf-8"))
rows = list(csv.DictReader(open(os.path.join(folder, names[0]), encoding="utf-8", newline="")))
if record["status"] != "interrupted": problems.append("status " + record["status"])
if record["participant"] != "e2e-17" or record["age"] != 25: problems.append("participant, age")
if (record["ended"] is not None) != ended or (record["elapsed_ms"] is not None) != ended:
    problems.append("ended %s, elapsed_ms %s" % (record["ended"], record["elapsed_ms"]))
if record["result"] is not None: problems.append("a result")
if [i["answer"] for i in record["items"]] != answers: problems.append("JSON answers %s" % [i["answer"] for i in record["items"]])
if [r["answer"] for r in rows] != answers: problems.append("CSV answers %s" % [r["answer"] for r in rows])
if [int(r["correct"]) for r in rows] != [i["correct"] for i in record["items"]]: problems.append("correct differs")
if record["correct"] != sum(1 for a in answers if a): problems.append("correct %s" % record["correct"])
print("; ".join(problems))
PY
) || e2e_fail "the record does not parse: $out"
  [ -z "$out" ] || e2e_fail "record: $out"
}

# The record as the program left it reads back: a row of the study's table, and a report.
check_readable() {
  local table
  table=$(env -u DISPLAY "$program" --summary "$records" 2>&1) || e2e_fail "--summary: $table"
  e2e_expect "rows of the table" "$(wc -l <<<"$table")" 2
  case $(tail -n1 <<<"$table") in e2e-17,*,interrupted,25,*) ;; *) e2e_fail "the row: $table" ;; esac
  env -u DISPLAY "$program" --report "$records"/*.json -o "$E2E_OUT/report.pdf" --force || e2e_fail "--report"
}

e2e_xvfb 1024x768x24
e2e_start "$program" --record "$records" --participant e2e-17
# The form centred on the backdrop; its client area starts at 113, 104.
e2e_wait_pixel $((113 + 370)) $((104 + 318)) ff0000   # the age box
e2e_type 25
e2e_key Return
e2e_wait_pixel $((113 + 372)) $((104 + 258)) ffffff   # item 1's first prompt
e2e_type 'zát'
e2e_key Return
e2e_type 'tah'
e2e_key Return

case $case_name in
killed)
  e2e_type 'pír'
  e2e_key Return
  e2e_wait_until "the third answer in the record" json_says \
    'record["items"][2]["answer"] == "PÍR" and record["items"][3]["visits"] == 1'
  kill -KILL "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
  check_record "ZÁT TAH PÍR" no
  check_readable
  e2e_log passed
  ;;
terminated)
  e2e_wait_until "the second answer in the record" json_says 'record["items"][1]["answer"] == "TAH"'
  kill -TERM "$E2E_PID"
  for _ in $(seq $((E2E_TIMEOUT * 20))); do e2e_running || break; sleep 0.05; done
  e2e_running && e2e_fail "the program did not end on SIGTERM"
  wait "$E2E_PID"; status=$?
  E2E_PID=
  e2e_expect "status after SIGTERM" "$status" 0
  check_record "ZÁT TAH" yes
  check_readable
  e2e_log passed
  ;;
*) e2e_fail "no case $case_name" ;;
esac
