#!/usr/bin/env bash
# Every program answers --help and --version, and a mistaken argument with one line and status 2.
#   command-lines.sh VERSION PROGRAM...
set -uo pipefail
version=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in "$@"; do
  name=$(basename "$program")
  # No display is needed for any of this, not even by the app.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --help 2>&1)
  status=$?
  [[ $status -eq 0 && $help == *"--version"* ]] || fail "$name --help: status $status: $help"

  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --version 2>&1)
  status=$?
  [[ $status -eq 0 && $shown == *" $version" ]] || fail "$name --version: status $status: $shown"

  error=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --no-such-option 2>&1 >/dev/null)
  status=$?
  [[ $status -eq 2 && $(printf '%s\n' "$error" | wc -l) -eq 1 && $error == "$name: "* ]] ||
    fail "$name --no-such-option: status $status: $error"
  echo "$name: --help, --version ($shown) and a mistaken option answered"
done
exit $failed
