#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed files with their own
# validators: the desktop entry, the AppStream metadata, the icon and the manual pages.
#   install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tavolin bin/tavolin-grade bin/tavolin-course bin/tavolin-engine share/tavolin/course.json \
  share/applications/app.tavolin.Tavolin.desktop share/metainfo/app.tavolin.Tavolin.metainfo.xml \
  share/icons/hicolor/scalable/apps/app.tavolin.Tavolin.svg share/icons/hicolor/256x256/apps/app.tavolin.Tavolin.png \
  share/man/man1/tavolin-grade.1 share/man/man1/tavolin-course.1; do
  [[ -s $prefix/$file ]] || { echo "FAIL: $file is not installed"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/app.tavolin.Tavolin.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/app.tavolin.Tavolin.metainfo.xml"
file "$prefix/share/icons/hicolor/256x256/apps/app.tavolin.Tavolin.png" | grep -q 'PNG image data, 256 x 256'
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/app.tavolin.Tavolin.svg"
for page in tavolin-grade tavolin-course; do
  # man's own check: warnings about the page's markup fail the test.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || { echo "FAIL: $page.1: $warnings"; exit 1; }
done
echo "installed and valid"
