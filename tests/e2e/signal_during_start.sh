#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sends a stop signal to the real game while one of its start-up boxes is up, and checks that
# the game ends at once, as its close button would end it: status 0, the settings written,
# and the main window never shown. Run under xvfb-run.
# Usage: signal_during_start.sh <case> <glossimo> <e2e_write_settings>
set -euo pipefail

case_name=$1
game=$2
write_settings=$3
source "$(dirname "$0")/game_session.sh"
new_scratch_home

case $case_name in
    first_start_term | first_start_int)
        box=游戏信息  # a new player's settings file has been made
        ;;
    catalogue_missing_term)
        mkdir -p "$folder"
        "$write_settings" "$folder/Config.ini"
        # Recorded as copied once already, the shipped catalogue is not copied again.
        printf 'Lib/词库列表.ini\r\n' >"$folder/.seeded"
        box=错误  # the catalogue of libraries was not found
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac
signal=TERM
[ "$case_name" = first_start_int ] && signal=INT

start_game "$game"
wait_window "^$box\$" >/dev/null
settings_before=$(stat -c %i "$folder/Config.ini" 2>/dev/null || echo none)
sleep 0.3
kill -s "$signal" "$game_pid"

main_shown=no
main_window_seen() {
    if xdotool search --onlyvisible --name "$main_title" >/dev/null 2>&1; then
        main_shown=yes
        return 0
    fi
    game_ended
}
poll 20 main_window_seen || true
if [ "$main_shown" = yes ]; then
    echo "the main window came up after SIG$signal" >&2
    list_windows
    exit 1
fi
wait_game_end 1

# The settings are written when the game closes; the file is replaced, never rewritten in place.
if [ ! -s "$folder/Config.ini" ]; then
    echo "no settings file after SIG$signal" >&2
    exit 1
fi
if [ "$(stat -c %i "$folder/Config.ini")" = "$settings_before" ]; then
    echo "the settings were not written when the game closed" >&2
    exit 1
fi
