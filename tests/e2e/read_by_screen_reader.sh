#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the real game through the accessibility bus, as a screen reader would: starts the
# bus, starts a challenge with F2, and lets a pyatspi client find a dealt word by its name,
# press it and hear the message area announce it.
# Run under dbus-run-session and xvfb-run.
# Usage: read_by_screen_reader.sh <glossimo> <e2e_write_settings> <reader.py>
set -euo pipefail

game=$1
write_settings=$2
reader=$3
source "$(dirname "$0")/game_session.sh"
new_scratch_home
one_pair_library "$write_settings"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
trap "kill $bus_pid 2>/dev/null || true; $(trap -p EXIT | sed "s/^trap -- '\(.*\)' EXIT$/\1/")" EXIT
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$game"
main_window
sleep 1
xdotool windowfocus --sync "$window"
xdotool key F2
wait_for_word_cells 18
# Debian's own interpreter: the first python3 on PATH may lack pyatspi.
/usr/bin/python3 "$reader"
