#!/usr/bin/env bash
# Plays one match-mode level of the real game on an X display by clicking screen positions,
# then checks the record the game wrote. Run under xvfb-run; no window manager is needed.
# Usage: play_a_level.sh <glossimo> <e2e_write_settings> <window caption>
set -euo pipefail

game=$1
write_settings=$2
caption=$3

scratch=$(mktemp -d)
trap 'kill "$game_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The player's folder: one library of 18 copies of the same pair, so that any word cell
# (blue text) pairs with any meaning cell (black text).
folder=$XDG_DATA_HOME/glossimo
mkdir -p "$folder/Lib"
printf '端到端\r\n' | iconv -f UTF-8 -t GBK >"$folder/Lib/词库列表.ini"
for _ in $(seq 18); do printf 'tell/告诉\r\n'; done | iconv -f UTF-8 -t GBK >"$folder/Lib/端到端.ini"
"$write_settings" "$folder/Config.ini"

"$game" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption//./\\.}\$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
sleep 1

click() {  # x y, in window coordinates
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.15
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

click 278 20      # 比赛模式 (match mode)
click 452 114     # 新的挑战 (start)

# The board is dealt once the start has been handled; look until it shows.
for _ in $(seq 20); do
    sleep 0.5
    find_cells
    [ ${#words[@]} -eq 18 ] && break
done
if [ ${#words[@]} -ne 18 ]; then
    echo "expected 18 word cells on the board, found ${#words[@]}" >&2
    exit 1
fi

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

answer_box  # 任务完成!
answer_box  # 刷新纪录!
answer_box  # 是否将乘余单词保存到临时词库？ (No is the default)

record=$(iconv -f GBK -t UTF-8 "$folder/ScoreList.ini")
echo "record: $record"
case $record in
    *'<LIB>端到端</LIB><LEV>单关</LEV><TMS>'*'<ERR>0</ERR>'*) ;;
    *) echo "the level's record is missing or counts errors" >&2; exit 1 ;;
esac
