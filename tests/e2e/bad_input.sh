#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game with one damaged input and checks that it stays up with the right
# boxes, closes cleanly when the player closes its window, and loses none of the damaged
# files. Run under xvfb-run.
# Usage: bad_input.sh <case> <glossimo> <e2e_write_settings>
set -euo pipefail

case_name=$1
game=$2
write_settings=$3
source "$(dirname "$0")/game_session.sh"
new_scratch_home

error=错误
info=游戏信息
start_boxes=()     # captions of the boxes expected at start-up, in order
challenge_boxes=() # the same after pressing the start button
exit_boxes=()      # the same when the window closes
kept=()            # paths that must come out of the run exactly as they went in

# A player folder with one catalogue entry, chosen by the settings.
usual_folder() {  # library name (UTF-8)
    mkdir -p "$folder/Lib"
    printf '%s\r\n' "$1" | gbk >"$folder/Lib/词库列表.ini"
    "$write_settings" "$folder/Config.ini"
}

case $case_name in
    config_random_bytes)
        usual_folder 日常词汇300
        printf '\x93\x00\xffZ\r\n\x7f\x80\x81ABC\x01\x02' >"$folder/Config.ini"
        exit_boxes=("$error")  # 无法保存配置文件!
        kept=("$folder/Config.ini")
        ;;
    config_odd_hex)
        usual_folder 日常词汇300
        cp "$folder/Config.ini" "$scratch/even.ini"
        printf 'A' >>"$folder/Config.ini"  # the odd last digit is dropped
        ;;
    score_directory)
        usual_folder 日常词汇300
        mkdir -p "$folder/ScoreList.ini"
        echo 'keep me' >"$folder/ScoreList.ini/inside"
        start_boxes=("$error")  # 生成历史文件出错!
        kept=("$folder/ScoreList.ini/inside")
        ;;
    score_link_to_itself)
        usual_folder 日常词汇300
        ln -s ScoreList.ini "$folder/ScoreList.ini"
        start_boxes=("$error")
        ;;
    library_directory)
        usual_folder 目录
        mkdir -p "$folder/Lib/目录.ini"
        challenge_boxes=("$error")  # 所选词库文件未找到!
        ;;
    library_10mb)
        usual_folder 大词库
        awk 'BEGIN { for (i = 0; i < 600000; i++) printf "word%d/意思%d\r\n", i, i }' |
            gbk >"$folder/Lib/大词库.ini"  # about 12 MB
        kept=("$folder/Lib/大词库.ini")
        ;;
    library_without_slashes)
        usual_folder 无斜线
        printf 'apple 苹果\r\nbanana\r\n香蕉\r\n' | gbk >"$folder/Lib/无斜线.ini"
        kept=("$folder/Lib/无斜线.ini")
        ;;
    catalogue_leaving_lib)
        usual_folder ../../etc/passwd
        challenge_boxes=("$error")
        kept=(/etc/passwd)
        ;;
    no_lib_or_music)
        mkdir -p "$folder"
        "$write_settings" "$folder/Config.ini"
        printf '<LIB>x</LIB><LEV>y</LEV><TMS>0:0:1.0</TMS><TMI>1157</TMI><ERR>0</ERR>\r\n' \
            >"$folder/ScoreList.ini"
        kept=("$folder/Config.ini" "$folder/ScoreList.ini")
        ;;
    player_folder_is_a_file)
        mkdir -p "$XDG_DATA_HOME"
        echo 'keep me' >"$folder"
        # No Config.ini, ScoreList.ini or catalogue; after the first frame, no memory of cards.
        start_boxes=("$info" "$error" "$error" "$error")
        exit_boxes=("$error")
        kept=("$folder")
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac

mkdir -p "$scratch/before"
for path in "${kept[@]}"; do cp -P --preserve=all "$path" "$scratch/before/$(echo "$path" | md5sum | cut -c1-8)"; done

start_game "$game"
for caption in "${start_boxes[@]}"; do answer_box "$caption"; done
main_window

button_changed() { grab "$scratch/button.png" 60 16 422 106 && ! same_picture "$scratch/button.png" "$scratch/button-before.png"; }

if [ "$case_name" = library_10mb ] || [ "$case_name" = library_without_slashes ] ||
    [ ${#challenge_boxes[@]} -gt 0 ]; then
    xdotool mousemove $((X + 452)) $((Y + 114))  # onto 新的挑战 (start)
    sleep 0.5
    grab "$scratch/board-before.png" 720 336 16 168
    grab "$scratch/button-before.png" 60 16 422 106
    click 452 114
    for caption in "${challenge_boxes[@]}"; do answer_box "$caption"; done
fi
case $case_name in
    library_10mb) wait_for_word_cells 18 ;;
    library_without_slashes)
        # The start button turns into the quit button, but lines without "/" are never
        # dealt: the board stays as it was, without cells.
        poll 10 button_changed
        sleep 0.3
        grab "$scratch/board.png" 720 336 16 168
        if ! same_picture "$scratch/board.png" "$scratch/board-before.png"; then
            echo "cells were dealt from lines without \"/\"" >&2
            exit 1
        fi
        ;;
esac
kill -0 "$game_pid"

close_main_window
for caption in "${exit_boxes[@]}"; do answer_box "$caption"; done
wait_game_end

for path in "${kept[@]}"; do
    saved=$scratch/before/$(echo "$path" | md5sum | cut -c1-8)
    if ! cmp -s "$saved" "$path"; then
        echo "$path changed" >&2
        exit 1
    fi
done
case $case_name in
    config_odd_hex)
        cmp "$scratch/even.ini" "$folder/Config.ini"  # the same settings, written back whole
        ;;
    score_link_to_itself)
        [ "$(readlink "$folder/ScoreList.ini")" = ScoreList.ini ]
        ;;
    library_directory)
        [ -d "$folder/Lib/目录.ini" ]
        ;;
    no_lib_or_music)
        [ -f "$folder/Lib/词库列表.ini" ] && [ -d "$folder/Music" ]  # seeded again
        ;;
esac
echo "$case_name: ok"
