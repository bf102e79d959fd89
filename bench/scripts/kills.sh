#!/usr/bin/env bash
# Kills the headless engine at random moments while it saves a large kept state (5,000 seen
# questions) over and over, and checks after every kill that the state file still decodes:
# either the state being written or the one before it, never less than what was there.
#   bench/scripts/kills.sh [KILLS] [BUILD_DIR]
# Prints the kills, the files that did not decode, and the spare files left in the folder.
set -euo pipefail
kills=${1:-1000}
build=${2:-build}
engine=$build/tools/tavolin-engine/tavolin-engine
bank=$build/course.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A kept state with 5,000 seen questions: the engine's own first state, with the course's
# questions and made-up ones after them seen.
TAVOLIN_BANK=$bank TAVOLIN_SUPPORT=$work TAVOLIN_STEPS=quit "$engine" >/dev/null
python3 - "$bank" "$work/practice.json" <<'PY'
import json, sys
ids = [q["id"] for q in json.load(open(sys.argv[1]))["questions"]]
ids += ["made-up-%04d" % i for i in range(5000 - len(ids))]
kept = json.load(open(sys.argv[2]))
kept["seen"] = {q: 1 + i % 3 for i, q in enumerate(ids)}
kept["last"] = {q: i + 1 for i, q in enumerate(ids)}
kept["right"] = ids[::2]
kept["tick"] = len(ids)
json.dump(kept, open(sys.argv[2], "w"))
PY

# Every step opens the next question, and each opening saves the state.
steps=$(printf 'next,%.0s' $(seq 5000))quit

# Reads the state like the engine's reader: JSON, the fields it needs with their types, and
# no fewer seen questions or an earlier tick than the last good copy.
check='
import json, sys
try:
    k = json.load(open(sys.argv[1]))
    fields = {"made": int, "checked": list, "right": list, "seen": dict, "last": dict,
              "tick": int, "sidebarOpen": bool, "folded": list}
    ok = all(isinstance(k.get(f), t) for f, t in fields.items())
    ok = ok and len(k["seen"]) >= 5000 and k["tick"] >= int(sys.argv[2])
    print(k["tick"] if ok else "bad")
except Exception:
    print("bad")
'

bad=0
tick=0
for ((i = 1; i <= kills; i++)); do
  before=$(stat -c %.9Y "$work/practice.json")
  TAVOLIN_BANK=$bank TAVOLIN_SUPPORT=$work TAVOLIN_STEPS=$steps "$engine" >/dev/null 2>&1 &
  pid=$!
  # One kill in ten lands anywhere in start-up (while the state is read); the others up to
  # half a second after the first save, in the middle of the saving loop.
  if ((RANDOM % 10)); then
    for ((wait = 0; wait < 1000; wait++)); do
      [[ $(stat -c %.9Y "$work/practice.json") != "$before" ]] && break
      sleep 0.01
    done
  fi
  sleep "0.$(printf '%03d' $((RANDOM % 500)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  result=$(python3 -c "$check" "$work/practice.json" "$tick")
  if [[ $result == bad ]]; then
    bad=$((bad + 1))
    cp "$work/practice.json" "$work/../kept-bad-$i.json" 2>/dev/null || true
  else
    tick=$result
  fi
  ((i % 100)) || echo "after $i kills: did not decode: $bad"
done
spare=$(find "$work" -mindepth 1 ! -name practice.json -printf '%f ')
echo "kills: $kills  did not decode: $bad  spare files left: $(wc -w <<<"$spare") ${spare}last tick: $tick"
