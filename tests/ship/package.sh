#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, and starts the installed app
# there as a fresh account would: an empty home, no TAVOLIN_BANK, no site in reach. The
# course's first question must be on screen, as it is for the build's own app on the course.
#   package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb="$work/out/tavolin_${version}_amd64.deb"
[[ -s $deb ]] || { echo "FAIL: no $deb"; ls "$work/out"; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in bubblewrap libqt6widgets6 libqt6network6 libmd4c; do
  [[ $depends == *"$needed"* ]] || { echo "FAIL: the package does not depend on $needed"; exit 1; }
done
[[ $(dpkg-deb --field "$deb" Suggests) == *swiftlang* ]] || { echo "FAIL: no Swift suggestion"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
mkdir "$work/home"
first() {
  # A sanitized build's programs keep their checker's settings (and its list of forgiven leaks).
  local checker=()
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [[ -n ${!name:-} ]]; then
      checker+=("$name=${!name}")
    fi
  done
  env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen TAVOLIN_SERVER=http://127.0.0.1:9/ \
    "${checker[@]}" TAVOLIN_DEMO="count,quit" timeout 60 "$@" 2>/dev/null | grep '^on screen: '
}
installed=$(first "$work/root/usr/bin/tavolin")
expected=$(TAVOLIN_BANK="$build/course.json" first "$build/tools/tavolin-engine/tavolin-engine")
echo "installed app: $installed; the build on the course: $expected"
[[ -n $installed && $installed == "$expected" && $installed != "on screen: nothing" ]]
