#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory of cards in the real game: plays one study level of a fresh library with one
# mismatch, checks the ratings the game wrote to Memory.db, then starts the game again a day
# later (faketime) and checks that 今日复习 deals the cards that fell due. The board is read
# through the accessibility bus, as a screen reader would.
# Run under dbus-run-session and xvfb-run.
# A third start, still a day later, makes the library the word book: the review deals the cards
# due and then the book's words never rated, and once they are matched the day's task is done.
# Usage: memory_review.sh <glossimo> <e2e_write_settings> <read_board.py> <wait_for_text.py>
set -euo pipefail

game=$1
write_settings=$2
reader=$3
text_waiter=$4
source "$(dirname "$0")/game_session.sh"
new_scratch_home

# A library of 20 pairs, mem01/释义01 ... mem20/释义20.
mkdir -p "$folder/Lib"
printf '记忆练习\r\n' | gbk >"$folder/Lib/词库列表.ini"
for i in $(seq -w 1 20); do printf 'mem%s/释义%s\r\n' "$i" "$i"; done | gbk >"$folder/Lib/记忆练习.ini"
"$write_settings" "$folder/Config.ini"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
trap "kill $bus_pid 2>/dev/null || true; $(trap -p EXIT | sed "s/^trap -- '\(.*\)' EXIT$/\1/")" EXIT
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Debian's own interpreter: the first python3 on PATH may lack pyatspi.
read_board() { /usr/bin/python3 "$reader" >"$scratch/board.txt" && cat "$scratch/board.txt"; }

# Reads the board until it holds `$1` words (18 when not given); sets `word_at`, `meaning_at`
# (text -> "x y") and `dealt` (the words, in the reader's order).
read_dealt_board() {
    local expected=${1:-18} kind text x y
    for _ in $(seq 20); do
        declare -gA word_at=() meaning_at=()
        dealt=()
        while read -r kind text x y; do
            if [ "$kind" = word ]; then word_at[$text]="$x $y"; dealt+=("$text"); else meaning_at[$text]="$x $y"; fi
        done < <(read_board)
        [ ${#dealt[@]} -eq "$expected" ] && return 0
        sleep 0.5
    done
    echo "expected $expected words on the board, read ${#dealt[@]}" >&2
    return 1
}

click_at() {  # "x y" on the screen
    read -r cx cy <<<"$1"
    xdotool mousemove "$cx" "$cy" click 1
    sleep 0.2
}

# Presses Enter on each box of the game that comes up, until none has for three seconds.
answer_boxes() {
    local box
    while box=$(wait_window '^游戏信息$' 3 2>/dev/null); do
        sleep 0.3
        xdotool key Return
        poll 5 box_gone '^游戏信息$' "$box"
    done
}

start_challenge() {
    xdotool windowfocus --sync "$window"
    xdotool key F2
}

# Session one: a study level, the first word mismatched with the second word's meaning.
start_game "$game"
main_window
sleep 1
start_challenge
read_dealt_board
first=${dealt[0]} second=${dealt[1]}
echo "mismatch: $first with the meaning of $second"
click_at "${word_at[$first]}"
click_at "${meaning_at[释义${second#mem}]}"
for word in "${dealt[@]}"; do
    click_at "${word_at[$word]}"
    click_at "${meaning_at[释义${word#mem}]}"
done
answer_boxes
close_main_window
wait_game_end

/usr/bin/python3 - "$folder/Memory.db" "$first" "$second" <<'PY'
import sqlite3
import sys

database, *missed = sys.argv[1:]
rows = sqlite3.connect(database).execute("SELECT word, stability FROM cards").fetchall()
print(f"{len(rows)} cards: {sorted(rows)}")
if len(rows) != 18:
    sys.exit(f"expected 18 cards, found {len(rows)}")
for word, stability in rows:
    expected = 0.212 if word in missed else 2.3065
    if abs(stability - expected) > 1e-9:
        sys.exit(f"{word} has stability {stability}, expected {expected}")
PY
# The first ratings put the daily review on the catalogue, before the missed-words library.
catalogue=$(iconv -f GBK -t UTF-8 "$folder/Lib/词库列表.ini")
if [ "$catalogue" != $'记忆练习\r\n今日复习\r\n错词本\r' ]; then
    echo "the catalogue reads '$catalogue', not one line for the daily review second" >&2
    exit 1
fi

# Session two, a day later on the wall clock: 今日复习 (the catalogue's second line) deals the
# two missed cards, due after 0.212 days, and fills the board with the 16 others, due after two,
# the nearest to falling due: 18 different words, none twice.
"$write_settings" "$folder/Config.ini" 1
DONT_FAKE_MONOTONIC=1 faketime -f +1d "$game" &
game_pid=$!
main_window
sleep 1
start_challenge
read_dealt_board || true
echo "the daily review dealt: ${dealt[*]}"
distinct=$(printf '%s\n' "${dealt[@]}" | sort -u | wc -l)
if [ ${#dealt[@]} -ne 18 ] || [ "$distinct" -ne 18 ]; then
    echo "expected 18 different words, read ${#dealt[@]} of which $distinct different" >&2
    exit 1
fi
for missed in "$first" "$second"; do
    if [ -z "${word_at[$missed]:-}" ]; then
        echo "the missed word $missed is not on the review's board" >&2
        exit 1
    fi
done
close_main_window
wait_game_end

# Session three, the same day, with the library made the word book at nine new words a day:
# the review deals the two cards still due, then the book's two lines never dealt, in a board
# of four pairs; matched, they finish the day's reviews and the book's last new words.
"$write_settings" "$folder/Config.ini" 1 记忆练习 9
DONT_FAKE_MONOTONIC=1 faketime -f +1d "$game" &
game_pid=$!
main_window
sleep 1
start_challenge
read_dealt_board 4
echo "the word book's review dealt: ${dealt[*]}"
for missed in "$first" "$second"; do
    if [ -z "${word_at[$missed]:-}" ]; then
        echo "the missed word $missed is not on the word book's review" >&2
        exit 1
    fi
done
for word in "${dealt[@]}"; do
    click_at "${word_at[$word]}"
    click_at "${meaning_at[释义${word#mem}]}"
done
answer_boxes
/usr/bin/python3 "$text_waiter" "今日任务完成！"
close_main_window
wait_game_end
