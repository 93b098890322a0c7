#!/usr/bin/env bash
# Runs InstalledLayoutTest as an installed program runs: its folder and Tarvel's cannot be written
# (as root, the test runs as an unprivileged user, for whom a root-owned folder is read-only), the
# home folder is fresh and its documents folder is "Documents", as xdg-user-dir reports it.
#
#     installed-layout.sh INSTALLED_LAYOUT_TEST TARVEL_SAVE_STUDENTS
set -euo pipefail
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT

mkdir -p "$root/usr/bin" "$root/home/.config"
cp "$1" "$2" "$root/usr/bin/"
echo 'XDG_DOCUMENTS_DIR="$HOME/Documents"' >"$root/home/.config/user-dirs.dirs"
chmod a+rx "$root" "$root/usr" && chmod a-w "$root/usr/bin"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$root/home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
cd "$root/home"
env -u XDG_CONFIG_HOME HOME="$root/home" QT_QPA_PLATFORM=offscreen \
  TARVEL_SAVE_STUDENTS="$root/usr/bin/$(basename "$2")" \
  "${as_user[@]}" "$root/usr/bin/$(basename "$1")"
