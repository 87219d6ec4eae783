#!/usr/bin/env bash
# Runs every test executable of build-windows/ under Wine (offscreen, one process each) and then
# the staged tovlira.exe to its first painted sign-in frame, whose picture is saved as
# build-windows/first-frame.png. Fails when a test fails or the window never paints.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

# Qt draws offscreen, but Wine makes windows of its own for a program with a user interface (a
# QApplication): the tests run on a virtual screen of their own.
if [ "${1:-}" != --on-screen ]; then
  install_packages xvfb xauth fonts-dejavu-core
  wine_ready
  status=0
  xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --on-screen || status=$?
  "$wineserver" -k || true
  log "starting tovlira.exe under Wine to its first painted frame"
  paint_first_frame "$win_stage/tovlira.exe" "$win_build/first-frame.png"
  log "the first frame is in $win_build/first-frame.png"
  exit "$status"
fi

use_built_libraries
export QT_QPA_PLATFORM=offscreen
# Windows' offscreen platform reads fonts only from QT_QPA_FONTDIR, not the system's: without one
# every letter is a 12-pixel box and the views' tests measure nothing real. It is given the
# default font the tests have on Debian. Wine passes no QT_ variable of the Unix environment, so
# it is set in its Windows' own.
fonts="$win_build/test-fonts"
mkdir -p "$fonts" && cp /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$fonts/"
"$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "$(windows_path "$fonts")" /f >/dev/null
"$wineserver" --wait || true
# qt.conf is an INI file, where a backslash starts an escape: its paths take forward slashes.
printf '[Paths]\r\nPrefix=%s\r\nTranslations=%s\r\n' "$(windows_path "$TOVLIRA_WIN_PREFIX" | tr '\\' /)" \
  "$(windows_path "$win_stage/translations" | tr '\\' /)" >"$win_build/tests/qt.conf"

logs="$win_build/test-logs"
rm -rf "$logs" && mkdir -p "$logs"
# GoogleTest's closing lines: "[==========] N tests from M test suites ran.", "[  PASSED  ] N tests.",
# "[  SKIPPED ] N tests"; what ran and neither passed nor skipped failed.
figure() { sed -n "s/^\[$1\] \([0-9]*\) tests\{0,1\}[ ,.].*/\1/p" "$2" | tail -n 1; }
passed=0 failed=0 skipped=0 broken=()
for exe in "$win_build"/tests/*_tests*.exe; do
  name=$(basename "$exe" .exe)
  status=0
  # A test that hangs under Wine ends its executable's run instead of the whole script.
  (cd "$win_build/tests" && timeout 900 "$wine" "$exe" --gtest_brief=1 >"$logs/$name.log" 2>&1) || status=$?
  ran=$(figure ========== "$logs/$name.log") ok=$(figure "  PASSED  " "$logs/$name.log")
  skip=$(figure "  SKIPPED " "$logs/$name.log")
  bad=$((${ran:-0} - ${ok:-0} - ${skip:-0}))
  passed=$((passed + ${ok:-0})) skipped=$((skipped + ${skip:-0})) failed=$((failed + bad))
  echo "$name: ${ok:-0} passed, $bad failed, ${skip:-0} skipped (exit $status)"
  [ "$status" -eq 0 ] && [ -n "$ran" ] || broken+=("$name")
done
echo "under Wine: $passed passed, $failed failed, $skipped skipped"
if [ ${#broken[@]} -gt 0 ]; then
  echo "failed under Wine: ${broken[*]} (logs in $logs)" >&2
  exit 1
fi
