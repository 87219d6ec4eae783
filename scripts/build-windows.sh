#!/usr/bin/env bash
# Cross-builds Tovlira for 64-bit Windows on Debian 12 (as root, like the other scripts).
#   bash scripts/build-windows.sh          every step below, in order
#   bash scripts/build-windows.sh STEP...  only the steps named:
#     deps       Qt, OpenSSL, SQLite and GoogleTest for Windows, built once from Debian's source
#                packages into $TOVLIRA_WIN_DEPS (default ~/.cache/tovlira-win-deps)
#     program    the program and its tests into build-windows/, the stage folder build-windows/stage
#     test       every test executable under Wine, then the program to its first painted frame
#     installer  build-windows/tovlira-setup.exe, then installs, starts and uninstalls it under Wine
#     update     the update check end to end under Wine against a manifest on 127.0.0.1
#     pages      pictures of the main pages under Wine at 1280x800 in build-windows/pages/, to look
#                at beside the Debian build's
# Every step keeps what it made: a second run skips finished work and continues where one stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(deps program test installer update pages)
for step in "${steps[@]}"; do
  case "$step" in
    deps) bash scripts/windows/build-deps.sh ;;
    program) bash scripts/windows/build-program.sh ;;
    test) bash scripts/windows/run-tests.sh ;;
    installer) bash scripts/windows/installer.sh ;;
    update) bash scripts/windows/update-road.sh ;;
    pages) bash scripts/windows/pages.sh ;;
    *)
      echo "unknown step: $step" >&2
      exit 2
      ;;
  esac
done
