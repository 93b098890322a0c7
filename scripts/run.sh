#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ordalon in the working folder run/: the folder keeps
# what earlier runs wrote there (language.cfg, projects, images); the example project and its
# students file are copied in when missing. Without a times.ttf there, the sheets are drawn with the
# system's Times New Roman (Liberation Serif). The first start asks for the language.
#
# The other way to run a generation, without a window, is ordalon-batch on a project file:
#     build/creator/batch/ordalon-batch --key "A,B,CD,,D,A,B,C,D,AB" run/Chimie.ini
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build_dir=$(scripts/build.sh | tail -n 1)
build_dir=$(cd "$build_dir" && pwd)

mkdir -p run
for example in examples/*; do
  name=$(basename "$example")
  [ "$name" = language.cfg ] && continue
  [ -e "run/$name" ] || cp "$example" "run/$name"
done

cd run
exec "$build_dir/creator/shell/ordalon"
