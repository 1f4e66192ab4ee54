#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the real game in the middle of a challenge, one way at a time, and checks that the
# challenge was kept as a quit keeps it: its row in History.csv and its missed pair in the
# missed-words library. Run under xvfb-run.
# Usage: close_mid_challenge.sh <close_button|ctrl_q|sigterm> <glossimo> <e2e_write_settings>
set -euo pipefail

how=$1
game=$2
write_settings=$3
source "$(dirname "$0")/game_session.sh"
new_scratch_home

one_pair_library "$write_settings"

start_game "$game"
main_window
sleep 1

start_match_level

# One mismatch (two words) and three matches.
click $(cell_centre "${words[0]}")
click $(cell_centre "${words[1]}")
for i in 2 3 4; do
    click $(cell_centre "${words[$i]}")
    click $(cell_centre "${meanings[$i]}")
done
sleep 0.5

case $how in
    close_button) close_main_window ;;
    ctrl_q) xdotool key ctrl+q ;;
    sigterm) kill -s TERM "$game_pid" ;;
    *)
        echo "unknown way to close: $how" >&2
        exit 2
        ;;
esac
wait_game_end

history=$(cat "$folder/History.csv" 2>/dev/null || true)
echo "history: $history"
if ! grep -Eq '^[0-9T:-]+,端到端,match,1,0,3,1,0,[0-9]+\.[0-9]{3},[0-9]+\.[0-9]{2},quit$' \
    <<<"$history"; then
    echo "no quit row for the challenge in History.csv" >&2
    exit 1
fi
missed=$(iconv -f GBK -t UTF-8 "$folder/Lib/错词本.ini" 2>/dev/null || true)
if [ "$missed" != $'tell/告诉\r' ]; then
    echo "the missed pair is not in the missed-words library: '$missed'" >&2
    exit 1
fi
if ! iconv -f GBK -t UTF-8 "$folder/Lib/词库列表.ini" | grep -q '^错词本'; then
    echo "the missed-words library is not in the catalogue" >&2
    exit 1
fi
