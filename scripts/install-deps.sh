#!/usr/bin/env bash
# Installs what building, running and testing Tovlira need on Debian 12 (run as root).
set -euo pipefail
source "$(dirname "$0")/install_packages.sh"
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsqlite3-dev libssl-dev
  # The update check and the Drive upload verify their HTTPS servers against these.
  ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format python3
  # scripts/generate_material_code_points.py reads the icon font's ligatures with it.
  python3-fonttools
)
install_packages "${packages[@]}"
