#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/). Pass --sanitize for an address and
# undefined-behaviour build in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DORDALON_SANITIZE=ON)
fi
build_dir=${BUILD_DIR:-$build_dir}

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
echo "$build_dir"
