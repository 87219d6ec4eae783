#!/usr/bin/env bash
# Cross-builds the program and its tests into build-windows/ against the libraries of build-deps.sh
# and lays out build-windows/stage: tovlira.exe beside the DLLs and plugins it loads, Qt's Arabic
# texts and a qt.conf that points Qt there. TOVLIRA_ENV_FILE names another environment file (a
# release takes assets/env.production).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

prefix="$TOVLIRA_WIN_PREFIX"
[ -f "$prefix/.done/qt" ] && [ -f "$prefix/.done/openssl-dll" ] || {
  echo "the libraries for Windows are not built yet: bash scripts/build-windows.sh deps" >&2
  exit 1
}

log "building the program and its tests for Windows"
cmake -S . -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" -DTOVLIRA_WIN_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DOPENSSL_ROOT_DIR="$prefix" -DSQLite3_INCLUDE_DIR="$prefix/include" \
  -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" -DTOVLIRA_BUILD_BENCHMARKS=OFF \
  -DTOVLIRA_ENV_FILE="${TOVLIRA_ENV_FILE:-$PWD/assets/env}" >/dev/null
cmake --build "$win_build" --parallel "$win_jobs"

log "laying out $win_stage"
rm -rf "$win_stage"
cmake --install "$win_build" --prefix "$win_stage" --strip >/dev/null
cp "${mingw_runtime_dlls[@]}" "$win_stage/"
for module in Core Gui Widgets Network; do
  cp "$prefix/bin/Qt6$module.dll" "$win_stage/"
done
# Loaded when the program first needs it, not linked: no import names it. OpenSSL's build keeps
# its debugging sections.
$mingw-strip --strip-unneeded -o "$win_stage/libcrypto-3-x64.dll" "$prefix/bin/libcrypto-3-x64.dll"
mkdir -p "$win_stage/plugins/platforms" "$win_stage/plugins/tls" "$win_stage/plugins/imageformats" \
  "$win_stage/translations"
cp "$prefix/plugins/platforms/qwindows.dll" "$win_stage/plugins/platforms/"
cp "$prefix/plugins/tls/qschannelbackend.dll" "$win_stage/plugins/tls/"
# The logo's JPEG and GIF readers.
cp "$prefix/plugins/imageformats/qjpeg.dll" "$prefix/plugins/imageformats/qgif.dll" "$win_stage/plugins/imageformats/"
# Qt's own texts (the buttons of its dialogs) in Arabic; the files are the same on every system.
cp /usr/share/qt6/translations/qtbase_ar.qm "$win_stage/translations/"
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$win_stage/qt.conf"
log "the program for Windows is in $win_stage"
