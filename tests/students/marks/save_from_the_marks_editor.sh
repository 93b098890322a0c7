#!/bin/sh
# Starts the marks editor with its arguments on the X display of xvfb-run, as a teacher would from a
# file manager, clicks Sauvegarder once its window is there, answers the two messages of the save
# (the final report is not editable, then where it went), and ends with the program's status (124
# when a window was waited for in vain).
# Usage: xvfb-run -a save_from_the_marks_editor.sh PROGRAM ARGUMENT...
"$@" &
program=$!
give_up() {
    kill "$program"
    exit 124
}
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Editer un fichier de notes$" | head -n 1)
[ -n "$window" ] || give_up
# The centre of Sauvegarder, at (409, 335) and 64 x 17 dialog units of a client area 359 units high,
# in pixels of the window, counted from its bottom: a menu bar may stand above the client area.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 661 $((HEIGHT - 25)) click 1
for caption in "^Tarvel$" "^Succès$"; do
    message=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
    [ -n "$message" ] || give_up
    # Without a window manager the modal message holds the keyboard focus; a key sent to a window
    # by its id would be ignored as synthetic.
    xdotool key Return
done
wait "$program"
