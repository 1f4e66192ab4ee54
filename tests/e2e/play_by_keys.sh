#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one match-mode level of the real game on an X display with the keyboard alone: Tab to
# the mode buttons, F2 to start, the arrows to move the board's frame and Enter to press the
# framed cell. Then checks the record and the new row of the progress history.
# Run under xvfb-run. Usage: play_by_keys.sh <glossimo> <e2e_write_settings>
set -euo pipefail

game=$1
write_settings=$2
source "$(dirname "$0")/game_session.sh"
new_scratch_home
one_pair_library "$write_settings"
start_game "$game"
main_window
sleep 1
# Without a window manager nothing gives the new window the keyboard focus.
xdotool windowfocus --sync "$window"

key() {  # key names, as xdotool knows them, each pressed in turn
    xdotool key --delay 60 "$@"
    sleep 0.1
}

# From the library list, Tab passes the five options and the block style to the checked
# mode button; Right checks the one beside it.
key Tab Tab Tab Tab Tab Tab Tab Right
key F2
wait_for_word_cells 18

# The frame starts on the top-left cell: row 0, column 0 counted from the left.
frame_row=0 frame_column=0
press_cell() {  # moves the frame onto the cell with the arrows, then presses Enter
    local row=$(($1 / 6)) column=$((5 - $1 % 6)) moves=()
    while [ "$frame_column" -lt "$column" ]; do moves+=(Right); frame_column=$((frame_column + 1)); done
    while [ "$frame_column" -gt "$column" ]; do moves+=(Left); frame_column=$((frame_column - 1)); done
    while [ "$frame_row" -lt "$row" ]; do moves+=(Down); frame_row=$((frame_row + 1)); done
    while [ "$frame_row" -gt "$row" ]; do moves+=(Up); frame_row=$((frame_row - 1)); done
    key "${moves[@]}" Return
}

for i in $(seq 0 17); do
    press_cell "${words[$i]}"
    press_cell "${meanings[$i]}"
done

finish_single_level_record

history=$(cat "$folder/History.csv")
echo "history: $history"
[ "$(wc -l <"$folder/History.csv")" -eq 2 ] || { echo "expected a header and one row" >&2; exit 1; }
case $history in
    date_time,library,mode,*$'\n'????-??-??T??:??:??,端到端,match,1,1,18,0,0,*,100.00,finished) ;;
    *) echo "the history row of the finished level is missing or wrong" >&2; exit 1 ;;
esac

xdotool windowfocus --sync "$window"  # the closed boxes took the focus with them
key ctrl+q
wait_game_end
