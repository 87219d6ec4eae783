#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (Debug, one
# compile per file) in build-sanitize/ and runs every test there. Leak reports are off: Qt keeps
# process-wide allocations until exit. Any finding fails the run.
#   bash scripts/sanitize.sh [cmake arguments]    JOBS=<n> limits the parallel jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=OFF \
  -DTOVLIRA_BUILD_BENCHMARKS=OFF -DTOVLIRA_ENV_FILE="$PWD/assets/env" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "$@"
cmake --build build-sanitize --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 1200
