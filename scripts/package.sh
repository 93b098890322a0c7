#!/usr/bin/env bash
# Installs what is missing, builds the programs alone (no tests) in build-package/ and makes the
# Debian package there. Prints the package's path on its last line. Install it with
#     sudo apt install ./build-package/ordalon_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build_dir=${BUILD_DIR:-build-package}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
rm -f "$build_dir"/ordalon_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$PWD/$build_dir"/ordalon_*.deb
