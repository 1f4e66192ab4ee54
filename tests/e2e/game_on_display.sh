# Shared steps of the end-to-end tests: a scratch home, a player's folder with one library of
# 18 copies of the same pair (so any word cell pairs with any meaning cell), the real game
# started on the X display, and helpers to read its board and answer its boxes.
# Source it after setting `game` and `write_settings`; it sets `scratch`, `folder`,
# `game_pid`, `window` and the window's X Y WIDTH HEIGHT. Processes added to `helper_pids`
# are stopped with the game on exit.

scratch=$(mktemp -d)
helper_pids=()
trap 'kill "$game_pid" "${helper_pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

folder=$XDG_DATA_HOME/glossimo
mkdir -p "$folder/Lib"
printf '端到端\r\n' | iconv -f UTF-8 -t GBK >"$folder/Lib/词库列表.ini"
for _ in $(seq 18); do printf 'tell/告诉\r\n'; done | iconv -f UTF-8 -t GBK >"$folder/Lib/端到端.ini"
"$write_settings" "$folder/Config.ini"

start_game() {  # starts the game and waits for its window
    "$game" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^GlossimoV1.98B$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
    sleep 1
}

cell_centre() {  # cell index -> "x y" in window coordinates
    local row=$(($1 / 6)) column=$((5 - $1 % 6))
    echo "$((16 + 120 * column + 60)) $((168 + 56 * row + 28))"
}

answer_box() {  # waits for a box of the game and presses Enter on it
    timeout 20 xdotool search --sync --onlyvisible --name '^游戏信息$' >/dev/null
    sleep 0.3
    xdotool key Return
    sleep 0.5
}

find_cells() {  # sorts the cells into words (blue text) and meanings, from a screenshot
    import -window root "$scratch/board.png"
    words=() meanings=()
    local cell cx cy blue
    for cell in $(seq 0 35); do
        read -r cx cy <<<"$(cell_centre "$cell")"
        blue=$(convert "$scratch/board.png" -crop "116x52+$((X + cx - 58))+$((Y + cy - 26))" \
            +repage -fill black +opaque 'rgb(0,0,255)' -format '%[fx:mean>0?1:0]' info:)
        if [ "$blue" = 1 ]; then words+=("$cell"); else meanings+=("$cell"); fi
    done
}

wait_for_deal() {  # the board is dealt once the start has been handled; look until it shows
    for _ in $(seq 20); do
        sleep 0.5
        find_cells
        [ ${#words[@]} -eq 18 ] && return 0
    done
    echo "expected 18 word cells on the board, found ${#words[@]}" >&2
    return 1
}

finish_match_level() {  # answers the boxes of a completed match-mode level that set a record
    answer_box  # 任务完成!
    answer_box  # 刷新纪录!
    answer_box  # 是否将乘余单词保存到临时词库？ (No is the default)
}

check_record() {  # the library's single-level record with no errors is in ScoreList.ini
    local record
    record=$(iconv -f GBK -t UTF-8 "$folder/ScoreList.ini")
    echo "record: $record"
    case $record in
        *'<LIB>端到端</LIB><LEV>单关</LEV><TMS>'*'<ERR>0</ERR>'*) ;;
        *) echo "the level's record is missing or counts errors" >&2; return 1 ;;
    esac
}
