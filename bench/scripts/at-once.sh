#!/usr/bin/env bash
# Grades eight of the course's questions one at a time, then all eight at once, and checks
# that each reports the same as alone and that no job folder or process is left behind.
# Answers and starters alternate, so both passing and failing grades are in the mix. With
# SPIN, each answer first counts to SPIN million, so that it needs seconds of processor time
# and eight at once keep the processors busy past the wall clock's limit.
#   bench/scripts/at-once.sh [BUILD_DIR] [COUNT] [SPIN]
set -euo pipefail
build=${1:-build}
count=${2:-8}
spin=${3:-0}
grade=$(realpath "$build/tools/tavolin-grade/tavolin-grade")
bank=$(realpath "$build/course.json")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Job folders go here; the mark finds any process of these runs still alive at the end.
export TMPDIR=$work/tmp TAVOLIN_AT_ONCE_MARK=$work
mkdir "$TMPDIR"

mapfile -t ids < <(python3 -c '
import json, sys
questions = json.load(open(sys.argv[1]))["questions"]
step = max(1, len(questions) // int(sys.argv[2]))
print("\n".join(q["id"] for q in questions[::step][: int(sys.argv[2])]))' "$bank" "$count")

# The answer with a count in front of its first function's body, done once however often the
# checks call it.
python3 - "$bank" "$spin" "$work" "${ids[@]}" <<'PY'
import json, re, sys
bank, spin, work, ids = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
answers = {q["id"]: q["answer"] for q in json.load(open(bank))["questions"]}
for id in ids:
    code = answers[id]
    if spin:
        code = re.sub(r"^(\s*(?:\w+ )*func [^\n]*\{)$", r"\1\n    _ = spun", code, count=1, flags=re.M)
        code += "\nlet spun: Int = { var n = 0; for i in 0..<%d { n &+= i }; return n }()\n" % (spin * 1000000)
    open("%s/%s.swift" % (work, id), "w").write(code)
PY

grade_one() { # INDEX OUT
  local what=("$work/${ids[$1]}.swift")
  (($1 % 2)) && what=(--starter)
  local status=0
  "$grade" --bank "$bank" --question "${ids[$1]}" "${what[@]}" >"$2.full" 2>&1 || status=$?
  echo "$status $(head -n 1 "$2.full")" >"$2"
}

start=$(date +%s.%N)
for i in "${!ids[@]}"; do grade_one "$i" "$work/alone-$i"; done
middle=$(date +%s.%N)
for i in "${!ids[@]}"; do grade_one "$i" "$work/together-$i" & done
wait
end=$(date +%s.%N)

differ=0
for i in "${!ids[@]}"; do
  if ! cmp -s "$work/alone-$i" "$work/together-$i"; then
    differ=$((differ + 1))
    echo "${ids[$i]}: alone \"$(cat "$work/alone-$i")\", together \"$(cat "$work/together-$i")\""
  fi
done
sleep 1
folders=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 | wc -l)
processes=$(python3 -c '
import os, sys
mark = ("TAVOLIN_AT_ONCE_MARK=" + sys.argv[1]).encode()
alive = 0
for pid in filter(str.isdigit, os.listdir("/proc")):
    try:
        alive += int(pid) != os.getpid() and mark in open("/proc/%s/environ" % pid, "rb").read().split(b"\0")
    except OSError:
        pass
print(alive)' "$work")
printf 'one at a time: %.1f s  all at once: %.1f s  reported differently: %d of %d  left behind: %d job folders, %d processes\n' \
  "$(echo "$middle - $start" | bc)" "$(echo "$end - $middle" | bc)" "$differ" "${#ids[@]}" "$folders" "$processes"
