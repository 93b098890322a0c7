#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or runs with. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  liballegro4-dev libfreetype-dev libfreeimage-dev libfreexl-dev
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  python3 python3-xlwt poppler-utils xvfb xauth locales
  clang libclang-rt-14-dev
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
