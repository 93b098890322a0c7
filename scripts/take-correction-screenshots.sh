#!/usr/bin/env bash
# The pictures of the correcting window in docs/, in French: the class of
# tests/creator/correction/MakeCorrectionExample.cpp is written into a neutral working folder,
# /home/prof/Examens, which exists only in a private mount namespace (a tmpfs over /home), so no
# folder of the build machine shows; ordalon-correction opens it under Xvfb, reads the scans, goes to
# the first doubt, and is taken as it is and zoomed in on the first questions. Needs root (unshare, mount), xvfb, xdotool
# and imagemagick. Usage: scripts/take-correction-screenshots.sh [BUILD_DIR] [OUTPUT_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-home.sh
private_home docs "$@"
mkdir -p /home/prof
"$build_dir/tests/creator/correction/make-correction-example" "$build_dir/creator/batch/ordalon-batch" /home/prof/Examens 2>/dev/null
cd /home/prof/Examens
cat > /home/prof/steps.sh <<'STEPS'
"$1" Optique.ini scans &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area is 650 pixels high, below the window menu's bar: Lire is at (55, 128) in it.
top=$((HEIGHT - 650))
xdotool mousemove --window "$window" 55 $((top + 128)) click 1
sleep 4
xdotool key F3
sleep 1
import -window "$window" "$2/correction-doute.png"
# Ctrl and the wheel over the page zoom it in; Shift and the wheel, and the wheel, bring its first
# questions into the view.
xdotool mousemove --window "$window" 700 $((top + 150))
xdotool keydown ctrl click 4 click 4 click 4 click 4 keyup ctrl
xdotool keydown shift click 4 click 4 click 4 keyup shift
xdotool click 4 click 4 click 4 click 4
sleep 1
import -window "$window" "$2/correction-zoom.png"
kill "$pid"
STEPS
xvfb-run -a -s '-screen 0 1280x1024x24' bash /home/prof/steps.sh "$build_dir/creator/correction/ordalon-correction" "$output"
