#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or runs with. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  liballegro4-dev libfreetype-dev libfreeimage-dev libfreexl-dev
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  libpoppler-cpp-dev libtiff-dev libqpdf-dev zlib1g-dev
  libzip-dev libexpat1-dev libcsv-dev libxlsxwriter-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fonts-liberation fonts-dejavu-core xdg-user-dirs
  python3 python3-xlwt python3-openpyxl poppler-utils xvfb xauth locales
  clang-16 libclang-rt-16-dev dpkg-dev file help2man desktop-file-utils appstream lintian
  xdotool imagemagick
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
