#!/usr/bin/env bash
# Runs the real application under Xvfb with a demonstration script.
#   smoke.sh picture|stress TAVOLIN PNG_CHECK BANK
set -uo pipefail
mode=$1 app=$2 check=$3 bank=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  TAVOLIN_SUPPORT="$work/support" TAVOLIN_SERVER="http://127.0.0.1:9/" TAVOLIN_BANK="$bank" \
    TAVOLIN_DEMO="$1" timeout 90 xvfb-run -a -s "-screen 0 1920x1200x24" "$app" 2>"$work/stderr"
}

case $mode in
picture)
  run "pause:1500,picture:$work/window.png,quit"
  status=$?
  echo "exit status $status"
  [[ $status -eq 0 ]] || { cat "$work/stderr"; exit 1; }
  [[ -s $work/window.png ]] || { echo "no picture was written"; exit 1; }
  "$check" "$work/window.png" 1100 700
  ;;
stress)
  output=$(run "stress")
  status=$?
  echo "$output"
  echo "exit status $status"
  [[ $status -eq 0 && $output == *"RESIZED 400 TIMES, STILL RUNNING"* ]] || { cat "$work/stderr"; exit 1; }
  ;;
*)
  echo "unknown mode $mode"
  exit 2
  ;;
esac
