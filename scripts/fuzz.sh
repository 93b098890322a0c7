#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) into
# build-fuzz/ and runs one for SECONDS (default 60) from its committed corpus:
#   scripts/fuzz.sh TARGET [SECONDS]    e.g. scripts/fuzz.sh marks_file 3600
#   scripts/fuzz.sh all [SECONDS]       every target, as many at once as there are cores (or JOBS)
# New inputs go to build-fuzz/corpus/TARGET/, never into the committed corpus; a finding is kept in
# build-fuzz/findings/TARGET/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh TARGET|all [SECONDS]}
seconds=${2:-60}
build_dir=$(realpath -m "${BUILD_DIR:-build-fuzz}")
jobs=${JOBS:-$(nproc)}

if [ "$target" = all ]; then
  CC=clang-16 CXX=clang++-16 cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDALON_FUZZ=ON >/dev/null
  cmake --build "$build_dir" -j "$jobs" >/dev/null
  ls tests/fuzz/corpus | SKIP_BUILD=1 xargs -P "$jobs" -I{} scripts/fuzz.sh {} "$seconds"
  exit
fi

if [ -z "${SKIP_BUILD:-}" ]; then
  CC=clang-16 CXX=clang++-16 cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDALON_FUZZ=ON >/dev/null
  cmake --build "$build_dir" -j "$jobs" --target "fuzz_$target" >/dev/null
fi
corpus=$build_dir/corpus/$target
findings=$build_dir/findings/$target
mkdir -p "$corpus" "$findings"
log=$build_dir/findings/$target.log
# The committed seeds first, so that a run starts from them and adds to what earlier runs found.
if "$build_dir/tests/fuzz/fuzz_$target" "$corpus" "$PWD/tests/fuzz/corpus/$target" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$findings/" >"$log" 2>&1; then
  echo "fuzz_$target: clean, $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
else
  echo "fuzz_$target: FINDING, see $log and $findings/" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
