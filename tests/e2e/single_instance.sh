#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game per player folder: a second start hands over to the running game, which comes to
# the front; a lock left by a game that died is taken over; an import from the command line
# while a game runs reaches that game's library list. Run under xvfb-run.
# Usage: single_instance.sh <second_start|stale_lock|import_while_running> <glossimo>
#        <e2e_write_settings>
set -euo pipefail

case_name=$1
game=$2
write_settings=$3
source "$(dirname "$0")/game_session.sh"
new_scratch_home
one_pair_library "$write_settings"

main_windows() { xdotool search --onlyvisible --name "$main_title" 2>/dev/null | wc -l; }
focused_on_main() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }

case $case_name in
    second_start)
        start_game "$game"
        main_window
        sleep 1
        status=0
        timeout 20 "$game" 2>"$scratch/second.err" || status=$?
        cat "$scratch/second.err"
        if [ "$status" -ne 0 ]; then
            echo "the second start ended with status $status" >&2
            exit 1
        fi
        grep -q '游戏已在运行' "$scratch/second.err" ||
            { echo "the second start did not say that the game runs" >&2; exit 1; }
        poll 5 focused_on_main ||
            { echo "the running game's window did not come to the front" >&2; exit 1; }
        [ "$(main_windows)" -eq 1 ] || { echo "more than one main window" >&2; list_windows; exit 1; }
        game_ended && { echo "the running game ended" >&2; exit 1; }
        ;;
    stale_lock)
        # The lock of a game that has ended: its process is gone.
        sleep 0 &
        dead=$!
        wait "$dead"
        printf '%s\nglossimo\n%s\n' "$dead" "$(hostname)" >"$folder/.glossimo.lock"
        start_game "$game"
        main_window
        ;;
    import_while_running)
        start_game "$game"
        main_window
        sleep 1
        for _ in $(seq 18); do printf 'extraordinarily/非常\n'; done >"$scratch/long words.txt"
        "$game" --import "$scratch/long words.txt"
        sleep 1  # the running game reads the catalogue again as soon as it is told
        # The library list has the keyboard focus: End chooses its last entry, the new library.
        xdotool windowfocus --sync "$window"
        xdotool key End
        sleep 0.3
        click 452 114  # 新的挑战 (start)
        sleep 0.5
        wait_for_word_cells 18
        read -r cx cy <<<"$(cell_centre "${words[0]}")"
        ink=$(convert "$scratch/board.png" -crop "116x52+$((X + cx - 58))+$((Y + cy - 26))" \
            +repage -fuzz 30% -fill white +opaque 'rgb(0,0,255)' -trim -format '%w' info:)
        if [ "$ink" -lt 50 ]; then
            echo "the board shows a word $ink pixels wide: not the imported library" >&2
            exit 1
        fi
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac

close_main_window
wait_game_end
[ ! -e "$folder/.glossimo.lock" ] || { echo "the lock outlived the game" >&2; exit 1; }
