#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one match-mode level of the real game on an X display by clicking screen positions,
# then checks the record the game wrote. Run under xvfb-run; no window manager is needed.
# Usage: play_a_level.sh <glossimo> <e2e_write_settings>
set -euo pipefail

game=$1
write_settings=$2
source "$(dirname "$0")/game_session.sh"
new_scratch_home

one_pair_library "$write_settings"

start_game "$game"
main_window
sleep 1

start_match_level

# English is drawn in the game's Latin face, not in the Chinese face's typewriter letters, in
# which "tell" reads as "te11" and its blue ink spans 25 pixels.
read -r cx cy <<<"$(cell_centre "${words[0]}")"
ink=$(convert "$scratch/board.png" -crop "116x52+$((X + cx - 58))+$((Y + cy - 26))" +repage \
    -fuzz 30% -fill white +opaque 'rgb(0,0,255)' -trim -format '%w' info:)
if [ "$ink" -lt 12 ] || [ "$ink" -gt 21 ]; then
    echo "the word \"tell\" spans $ink pixels: not drawn in the Latin face" >&2
    exit 1
fi

for i in $(seq 0 17); do
    click $(cell_centre "${words[$i]}")
    click $(cell_centre "${meanings[$i]}")
done

finish_single_level_record

close_main_window
wait_game_end
