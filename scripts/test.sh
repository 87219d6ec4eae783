#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/install_packages.sh
# The printed pages are checked as headless Chromium and headless Firefox print them, read back
# with pdftotext.
install_packages chromium firefox-esr poppler-utils
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
