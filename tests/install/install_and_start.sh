#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix, and starts the installed game
# as a new player would: empty data folder, working folder outside the source tree, no sound
# server and an outside media backend choice. Checks that the player's folder is seeded from the
# installed data once (a deleted file stays deleted, a newly shipped file arrives) and that
# SIGTERM and SIGINT close the game in order: settings written, no web page opened.
# Run under xvfb-run. Usage: install_and_start.sh <build dir> <window caption>
set -euo pipefail

build=$1
caption=$2

scratch=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/staged" >/dev/null
mv "$scratch/staged" "$scratch/moved"
prefix=$scratch/moved
shared=$prefix/share/glossimo

export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
export QT_MEDIA_BACKEND=ffmpeg
unset PULSE_SERVER
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$scratch/work" "$scratch/bin"
chmod 700 "$XDG_RUNTIME_DIR"
player=$XDG_DATA_HOME/glossimo

# Web pages the game opens are recorded instead of shown.
opened=$scratch/opened
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

cd "$scratch/work"

start_game() {
    "$prefix/bin/glossimo" &
    game_pid=$!
}

# Waits for the game to end by itself or after a signal; prints its exit status.
wait_for_game() {
    local status=0
    timeout 20 tail --pid="$game_pid" -f /dev/null || fail "the game did not end"
    wait "$game_pid" || status=$?
    game_pid=
    echo "$status"
}

# First start: the settings file is missing, the game says so, writes it and ends.
start_game
timeout 30 xdotool search --sync --onlyvisible --name '^游戏信息$' >/dev/null
sleep 0.3
xdotool key Return
wait_for_game >/dev/null
[ -f "$player/Config.ini" ] || fail "the first start wrote no settings file"
for file in Lib/词库列表.ini Lib/日常词汇300.ini "Music/01 Morning Garden.ogg" guide/index.html; do
    cmp -s "$shared/$file" "$player/$file" || fail "$file was not copied from the installed data"
done
[ -e "$player/Lib/.gitattributes" ] && fail "a housekeeping file was copied"
[ -e "$shared/Lib/.gitattributes" ] && fail "a housekeeping file was installed"
grep -qx 'guide/index.html' "$player/.seeded" || fail "the seed record lacks a copied file"

# The player deletes a track; a newer version ships a new guide page.
rm "$player/Music/02 Quiet Lake.ogg"
echo '<html></html>' >"$shared/guide/new-page.html"
rm -f "$opened"

for signal in TERM INT; do
    touch "$scratch/before"
    start_game
    timeout 30 xdotool search --sync --onlyvisible --name "^${caption//./\\.}\$" >/dev/null ||
        fail "the main window did not show"
    sleep 2  # the music starts on the media backend the game chose
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while starting with music on"
    kill -s "$signal" "$game_pid"
    status=$(wait_for_game)
    [ "$status" = 0 ] || fail "SIG$signal ended the game with status $status"
    [ "$player/Config.ini" -nt "$scratch/before" ] || fail "SIG$signal: settings not written"
    [ -e "$opened" ] && fail "SIG$signal opened a web page: $(cat "$opened")"
    [ -e "$player/Music/02 Quiet Lake.ogg" ] && fail "a deleted file was copied again"
    [ -f "$player/guide/new-page.html" ] || fail "a newly shipped file did not arrive"
done
echo "installed game seeded and stopped in order"
