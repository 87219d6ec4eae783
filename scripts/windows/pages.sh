#!/usr/bin/env bash
# Pictures of the main pages (sign-in, overview with exams, booking, exam management, courses, a
# report, backups) as the program draws them under Wine with Windows' own platform at 1280x800,
# in build-windows/pages/. They are there to be looked at beside the same pages of the Debian build:
#   TOVLIRA_PAGE_PICTURES=$PWD/build/pages xvfb-run -s "-screen 0 1280x800x24" \
#     build/tests/app_tests_views --gtest_filter=PageLookTest.picturesOfTheMainPages
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

tests="$win_build/tests/app_tests_views.exe"
[ -f "$tests" ] && [ -f "$win_build/tests/qt.conf" ] || {
  echo "build and test the program first: bash scripts/build-windows.sh program test" >&2
  exit 1
}
install_packages xvfb xauth openbox
wine_ready
use_built_libraries
pages="$win_build/pages"
rm -rf "$pages" && mkdir -p "$pages"
# Wine hands a program its Windows' environment; the folder is named there for this run only.
environment='HKCU\Environment'
"$wine" reg add "$environment" /v TOVLIRA_PAGE_PICTURES /t REG_SZ /d "$(windows_path "$pages")" /f >/dev/null
trap '"$wine" reg delete "$environment" /v TOVLIRA_PAGE_PICTURES /f >/dev/null 2>&1; "$wineserver" -k 2>/dev/null || true' EXIT
"$wineserver" -w || true
log "taking the pictures of the main pages under Wine"
(cd "$win_build/tests" && xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  openbox >/dev/null 2>&1 &
  "$0" "$1" --gtest_filter=PageLookTest.picturesOfTheMainPages --gtest_brief=1
' "$wine" "$tests")
taken=$(find "$pages" -name '*.png' | wc -l)
[ "$taken" -eq 7 ] || {
  echo "pages: $taken pictures in $pages, not 7" >&2
  exit 1
}
log "the main pages are in $pages"
