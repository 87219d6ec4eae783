#!/usr/bin/env bash
# Builds the Debian package a centre installs: the program with its production settings, its menu
# entry and icon, depending on Debian's own Qt 6, SQLite and OpenSSL packages.
#   bash scripts/build-deb.sh      makes build-deb/tovlira_<version>_amd64.deb and checks it
#   apt-get update
#   apt-get install ./build-deb/tovlira_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# CPack reads the program's libraries with `file` and dpkg-shlibdeps (dpkg-dev); lintian and
# desktop-file-validate check the package as Debian's archive would.
source scripts/install_packages.sh
install_packages dpkg-dev file lintian desktop-file-utils
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DTOVLIRA_ENV_FILE="$PWD/assets/env.production" \
  -DTOVLIRA_BUILD_TESTS=OFF -DTOVLIRA_BUILD_BENCHMARKS=OFF "$@"
cmake --build build-deb --parallel "$(nproc)"
(cd build-deb && cpack -G DEB)
desktop-file-validate packaging/linux/tovlira.desktop
lintian --fail-on error,warning build-deb/tovlira_*.deb
