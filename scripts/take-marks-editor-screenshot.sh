#!/usr/bin/env bash
# The picture of the marks editor in docs/: tarvel-marks under Xvfb opens the class file of the tests
# from a neutral working folder, /home/prof/Examens, which exists only in a private mount namespace
# (a tmpfs over /home), so no folder of the build machine shows. Needs root (unshare, mount), xvfb,
# xdotool and imagemagick. Usage: scripts/take-marks-editor-screenshot.sh [BUILD_DIR] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-home.sh
private_home docs/marks-editor-fr.png "$@"
mkdir -p /home/prof/Examens
cp tests/students/marks/files/classe-1re-s2.htm /home/prof/Examens/
cd /home/prof/Examens
printf FR > language.cfg
cat > /home/prof/steps.sh <<'STEPS'
"$1" &
pid=$!
sleep 2
window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area is 583 pixels high, below the window menu's bar: the places below are in it.
top=$((Y + HEIGHT - 583))
xdotool mousemove $((X + 85)) $((top + 499)) click 1
sleep 1.5
xdotool type --delay 20 /home/prof/Examens/classe-1re-s2.htm
xdotool key Return
sleep 1.5
xdotool mousemove $((X + 160)) $((top + 415)) click 1
xdotool type --delay 30 "Contrôle n°3 : optique géométrique"
sleep 0.5
import -window "$window" "$2"
kill "$pid"
STEPS
xvfb-run -a -s '-screen 0 1280x1024x24' bash /home/prof/steps.sh "$build_dir/students/marks/tarvel-marks" "$output"
