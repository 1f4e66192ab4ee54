#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, moves the prefix, and starts the installed game
# as a new player would: empty data folder, working folder outside the source tree, no sound
# server and an outside media backend choice. Checks that the player's folder is seeded from the
# installed data once (a deleted file stays deleted, a newly shipped file arrives) and that
# SIGTERM and SIGINT close the game in order: settings written, no web page opened.
# Run under xvfb-run.
# Usage: install_and_start.sh <build dir> <window caption> <the executable's folder in the prefix>
set -euo pipefail

build=$1
caption=$2
games_dir=$3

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

# Prints the id of the first visible window whose name matches the pattern, waiting up to 30 s.
# Polled rather than --sync: a search that meets a window being destroyed fails with BadWindow.
wait_for_window() {
    local id
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.5
    done
    return 1
}

# Starts the game, waits for its window, and stops it with a signal, which must close it in
# order: status 0, settings written, no web page opened. With "first", the game is new to the
# player and announces the settings file it creates in a box first.
play_and_stop() {
    local signal=$1 first=${2:-} box status
    touch "$scratch/before"
    "$prefix/$games_dir/glossimo" &
    game_pid=$!
    if [ "$first" = first ]; then
        box=$(wait_for_window '^游戏信息$') || fail "the first start showed no box"
        sleep 0.3
        xdotool windowfocus "$box" key Return  # no window manager gives the box the focus
    fi
    wait_for_window "^${caption//./\\.}\$" >/dev/null ||
        fail "the main window did not show"
    sleep 2  # the music starts on the media backend the game chose
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while starting with music on"
    kill -s "$signal" "$game_pid"
    timeout 20 tail --pid="$game_pid" -f /dev/null || fail "SIG$signal did not end the game"
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" = 0 ] || fail "SIG$signal ended the game with status $status"
    [ "$player/Config.ini" -nt "$scratch/before" ] || fail "SIG$signal: settings not written"
    [ -e "$opened" ] && fail "SIG$signal opened a web page: $(cat "$opened")"
    return 0
}

play_and_stop TERM first
[ -f "$shared/Lib/词库列表.ini" ] || fail "the catalogue was not installed"
while IFS= read -r file; do
    cmp -s "$shared/$file" "$player/$file" || fail "$file was not copied from the installed data"
done < <(cd "$shared" && find . -type f)
[ -e "$player/Lib/.gitattributes" ] && fail "a housekeeping file was copied"
[ -e "$shared/Lib/.gitattributes" ] && fail "a housekeeping file was installed"
tr -d '\r' <"$player/.seeded" | grep -qx 'guide/index.html' || fail "the seed record lacks a copied file"
# Every picture the guide shows is installed beside its pages.
for picture in $(grep -oh 'src="[^"]*"' "$shared"/guide/*.html | sed 's/^src="//; s/"$//' | sort -u); do
    [ -f "$shared/guide/$picture" ] || fail "the guide shows $picture, which was not installed"
done

# The player deletes a track; a newer version ships a new guide page.
rm "$player/Music/02 Quiet Lake.ogg"
echo '<html></html>' >"$shared/guide/new-page.html"
play_and_stop INT
[ -e "$player/Music/02 Quiet Lake.ogg" ] && fail "a deleted file was copied again"
[ -f "$player/guide/new-page.html" ] || fail "a newly shipped file did not arrive"
echo "installed game seeded and stopped in order"
