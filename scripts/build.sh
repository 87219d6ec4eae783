#!/usr/bin/env bash
# Configures and builds with every core. Extra arguments go to CMake's configure step.
#   bash scripts/build.sh [cmake arguments]                  development settings, in build/
#   bash scripts/build.sh --production [cmake arguments]     production settings, in build-production/
# Each plain run names the development environment file again, so a production file passed to
# an earlier run never stays in build/'s cache.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build
env_file="$PWD/assets/env"
if [[ "${1:-}" == "--production" ]]; then
  shift
  build_dir=build-production
  env_file="$PWD/assets/env.production"
fi
# An optimised unity build: files are compiled in batches of eight, which costs about half the
# processor time of one compile per file. -DCMAKE_UNITY_BUILD=OFF -DCMAKE_BUILD_TYPE=Debug for
# debugging.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DTOVLIRA_ENV_FILE="$env_file" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
