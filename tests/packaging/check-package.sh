#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system would receive it: the package passes
# lintian without an error, its menu entries and its AppStream metainfo validate, every program of
# it answers --version with the package's version, and its ordalon-batch, started from the unpacked
# tree, generates the example project in a folder of its own with the system's Times New Roman.
set -euo pipefail
cd "$(dirname "$0")/../.."

package=$(scripts/package.sh | tail -n 1)
version=$(dpkg-deb -f "$package" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

lintian --fail-on error "$package" \
  || fail "lintian finds errors in $package"

dpkg-deb -x "$package" "$work/root"
for entry in "$work"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") does not validate"
done
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml \
  || fail "the AppStream metainfo does not validate"

for program in ordalon tarvel tarvel-marks ordalon-batch; do
  answer=$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/$program" --version)
  [ "$answer" = "$program $version" ] || fail "$program --version says \"$answer\", not \"$program $version\""
done

mkdir "$work/exam"
cp examples/Chimie.ini examples/étudiants.txt examples/language.cfg "$work/exam/"
(cd "$work/exam" && "$work/root/usr/bin/ordalon-batch" --key "A,B,CD,,D" Chimie.ini 2>"$work/progress.txt") \
  || fail "the generation of the example failed: $(cat "$work/progress.txt")"
for image in ChimieModèleVide.png 1042.png 1043.png 1044.png 1045.png; do
  [ -s "$work/exam/$image" ] || fail "the generation wrote no $image: $(ls "$work/exam")"
done
echo "check-package: $package passes"
