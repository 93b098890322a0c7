#!/usr/bin/env bash
# Installs what is missing, builds, and runs ordalon-batch on a fresh copy of the example project in
# run/, with Liberation Serif standing in for times.ttf; then lists the files it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build_dir=$(scripts/build.sh | tail -n 1)

rm -rf run
cp -r examples run
cp /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf run/times.ttf
before=$(ls run)
status=0
"$build_dir/creator/batch/ordalon-batch" --key "A,B,CD,,D,A,B,C,D,AB" run/Chimie.ini || status=$?
echo "Files written in run/:"
comm -13 <(echo "$before") <(ls run)
exit "$status"
