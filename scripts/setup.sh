#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or runs with. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  liballegro4-dev libfreetype-dev libfreeimage-dev libfreexl-dev
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  libpoppler-cpp-dev libtiff-dev libqpdf-dev nettle-dev zlib1g-dev
  libzip-dev libexpat1-dev libcsv-dev libxlsxwriter-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fonts-liberation fonts-dejavu-core xdg-user-dirs
  python3 python3-xlwt python3-openpyxl poppler-utils xvfb xauth locales
  clang-16 libclang-rt-16-dev dpkg-dev file help2man desktop-file-utils appstream lintian
  xdotool imagemagick lmodern python3-pil
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The tests write the programs' files under a French locale, whose decimal comma must not reach them.
if ! locale -a | grep -qx 'fr_FR\.utf8'; then
  "${as_root[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
  grep -qx 'fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen
fi
