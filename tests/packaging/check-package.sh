#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system would receive it: the package passes
# lintian without an error, its menu entries and its AppStream metainfo validate, the entries' icons
# and every program's manual page are there, it asks for Qt's French and Spanish translations, every
# program of it answers --version with the package's version and is named in the metainfo, and its
# ordalon-batch, started from the unpacked tree, generates the example project in a folder of its
# own with the system's Times New Roman. The correcting window's menu entry, started as a desktop
# starts it (its Exec line, from the unpacked tree, on a display of xvfb-run), opens its window.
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
for program in "$work"/root/usr/bin/*; do
  name=$(basename "$program")
  [ -s "$work/root/usr/share/man/man1/$name.1.gz" ] || fail "the package has no manual page for $name"
done
for icon in $(sed -n 's/^Icon=//p' "$work"/root/usr/share/applications/*.desktop | sort -u); do
  for size in 16 32 48 64 128 256; do
    [ -s "$work/root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size pixel icon $icon"
  done
done
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml \
  || fail "the AppStream metainfo does not validate"

# The programs load Qt's French and Spanish translations for Qt's own dialogs: the package that holds
# them on this system is asked for.
wanted="$(dpkg-deb -f "$package" Depends), $(dpkg-deb -f "$package" Recommends)"
for locale in fr es; do
  translations=$(dpkg -S "/usr/share/qt6/translations/qtbase_$locale.qm" | cut -d: -f1)
  grep -Eq "(^|, )$translations( |,|$)" <<<"$wanted" \
    || fail "the package asks for no $translations, which holds Qt's qtbase_$locale.qm"
done

for path in "$work"/root/usr/bin/*; do
  program=$(basename "$path")
  answer=$(QT_QPA_PLATFORM=offscreen "$path" --version)
  [ "$answer" = "$program $version" ] || fail "$program --version says \"$answer\", not \"$program $version\""
  grep -q "<binary>$program</binary>" "$work"/root/usr/share/metainfo/*.metainfo.xml \
    || fail "the AppStream metainfo does not list $program among the binaries it provides"
done

entry="$work/root/usr/share/applications/ordalon-correction.desktop"
[ -s "$entry" ] || fail "the package has no menu entry for the correcting window"
command=$(sed -n 's/^Exec=//p' "$entry")
mkdir "$work/home"
cat >"$work/open-entry.sh" <<'STEPS'
"$@" &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
kill "$program"
[ -n "$window" ]
STEPS
(cd "$work/home" && HOME="$work/home" xvfb-run -a sh "$work/open-entry.sh" "$work/root/usr/bin/$command" 2>/dev/null) \
  || fail "the menu entry's command \"$command\" opens no window"

mkdir "$work/exam"
cp examples/Chimie.ini examples/étudiants.txt examples/language.cfg "$work/exam/"
(cd "$work/exam" && "$work/root/usr/bin/ordalon-batch" --key "A,B,CD,,D" Chimie.ini 2>"$work/progress.txt") \
  || fail "the generation of the example failed: $(cat "$work/progress.txt")"
for image in ChimieModèleVide.png 1042.png 1043.png 1044.png 1045.png; do
  [ -s "$work/exam/$image" ] || fail "the generation wrote no $image: $(ls "$work/exam")"
done
echo "check-package: $package passes"
