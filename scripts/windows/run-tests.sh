#!/usr/bin/env bash
# Runs every test executable of build-windows/ under Wine (offscreen, one process each) and then
# the staged tovlira.exe to its first painted sign-in frame, whose picture is saved as
# build-windows/first-frame.png. Fails when a test fails or the window never paints.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

prefix="$TOVLIRA_WIN_PREFIX"
wine_ready

use_built_libraries
export QT_QPA_PLATFORM=offscreen
printf '[Paths]\r\nPrefix=%s\r\nTranslations=%s\r\n' "$(windows_path "$prefix")" \
  "$(windows_path "$win_stage/translations")" >"$win_build/tests/qt.conf"

logs="$win_build/test-logs"
rm -rf "$logs" && mkdir -p "$logs"
passed=0 failed=0 skipped=0 broken=()
for exe in "$win_build"/tests/*_tests*.exe; do
  name=$(basename "$exe" .exe)
  status=0
  # A test that hangs under Wine ends its executable's run instead of the whole script.
  (cd "$win_build/tests" && timeout 1200 "$wine" "$exe" --gtest_brief=1 >"$logs/$name.log" 2>&1) || status=$?
  count() { sed -n "s/^\[  $1  \] \([0-9]*\) test.*/\1/p" "$logs/$name.log" | tail -n 1; }
  p=$(count PASSED) s=$(count SKIPPED) f=$(count FAILED)
  passed=$((passed + ${p:-0})) skipped=$((skipped + ${s:-0})) failed=$((failed + ${f:-0}))
  echo "$name: ${p:-0} passed, ${f:-0} failed, ${s:-0} skipped (exit $status)"
  [ "$status" -eq 0 ] || broken+=("$name")
done
echo "under Wine: $passed passed, $failed failed, $skipped skipped"

log "starting tovlira.exe under Wine to its first painted frame"
paint_first_frame "$win_stage/tovlira.exe" "$win_build/first-frame.png"
log "the first frame is in $win_build/first-frame.png"
if [ ${#broken[@]} -gt 0 ]; then
  echo "failed under Wine: ${broken[*]} (logs in $logs)" >&2
  exit 1
fi
