#!/usr/bin/env bash
# Pictures of Ordalon's windows under Xvfb, into the folder given (default build/screenshots).
# The pictures are drawn by the ordalon-screenshots tool built with the tests.
# Usage: scripts/take-ordalon-screenshots.sh [BUILD_DIR] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
output=${2:-$build_dir/screenshots}
xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/tests/creator/shell/screenshots/ordalon-screenshots" "$output"
