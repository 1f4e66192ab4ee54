# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests: a scratch home for the real game, its player folder,
# and what a player does with the window. Source it; it needs bash, xdotool and ImageMagick.

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
main_title="^${GLOSSIMO_WINDOW_CAPTION//./\\.}\$"  # set by the build for every e2e test

# A scratch HOME and XDG folders, removed on exit together with the game; $folder is the
# player's folder the game works in.
new_scratch_home() {
    scratch=$(mktemp -d)
    game_pid=
    trap end_session EXIT
    export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$scratch/bin"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Closing the window opens a web page: record it instead of starting a browser.
    printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$scratch" >"$scratch/bin/xdg-open"
    chmod +x "$scratch/bin/xdg-open"
    export PATH=$scratch/bin:$PATH
    folder=$XDG_DATA_HOME/glossimo
}

gbk() { iconv -f UTF-8 -t GBK; }

# At the script's end: a game still running is stopped, and the scratch folder is removed once
# it has gone, since a game saves its files as it closes and would write into a folder being
# removed.
end_session() {
    if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
        poll 10 game_ended || true
    fi
    rm -rf "$scratch"
}

start_game() {  # <glossimo>
    "$1" &
    game_pid=$!
}

# Runs the command every tenth of a second until it succeeds; fails after `seconds`.
poll() {  # seconds command...
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

list_windows() {
    echo "visible windows:" >&2
    xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

shown_or_game_ended() {  # title; sets `found` to the window's id
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$found" ] || game_ended
}

# Waits for a visible window with this title (a regular expression) and prints its id; fails
# after `seconds` (default 20) or when the game ends first.
wait_window() {  # title [seconds]
    if poll "${2:-20}" shown_or_game_ended "$1" && [ -n "$found" ]; then
        echo "$found"
        return 0
    fi
    echo "no window '$1'" >&2
    list_windows
    return 1
}

box_gone() {  # title id
    ! xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"
}

# Waits for a message box of the game with this caption, presses Enter on it and waits until
# it has gone.
answer_box() {  # caption
    local box
    box=$(wait_window "^$1\$") || return 1
    sleep 0.3
    xdotool key Return
    poll 5 box_gone "^$1\$" "$box" && return 0
    echo "the box '$1' did not close" >&2
    return 1
}

main_window() {
    window=$(wait_window "$main_title" 30) || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
}

click() {  # x y, in window coordinates
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.15
}

# Asks the main window to close as its close button does.
close_main_window() {
    /usr/bin/python3 "$e2e_dir/close_window.py" "$window"
}

# Waits for the game to end by itself; fails when it does not within `seconds` (default 20)
# or ends with a failure status.
wait_game_end() {  # [seconds]
    if ! poll "${1:-20}" game_ended; then
        echo "the game did not end" >&2
        list_windows
        return 1
    fi
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] && return 0
    echo "the game ended with status $status" >&2
    return 1
}

# Saves a part of the window, in window coordinates, as a picture.
grab() {  # file width height x y
    import -window root png:- | convert - -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage "$1"
}

same_picture() {  # a b
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

cell_centre() {  # cell index -> "x y" in window coordinates
    local row=$(($1 / 6)) column=$((5 - $1 % 6))
    echo "$((16 + 120 * column + 60)) $((168 + 56 * row + 28))"
}

# Sorts the cells into words (blue text) and the rest, from a screenshot: sets the arrays
# `words` and `meanings`.
find_cells() {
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

# Looks at the board until it shows `count` word cells; fails after about ten seconds.
wait_for_word_cells() {  # count
    for _ in $(seq 20); do
        find_cells
        [ ${#words[@]} -eq "$1" ] && return 0
        sleep 0.5
    done
    echo "expected $1 word cells on the board, found ${#words[@]}" >&2
    return 1
}

# Chooses match mode, presses 新的挑战 and waits until the board shows its 18 words.
start_match_level() {
    click 278 20   # 比赛模式 (match mode)
    click 452 114  # 新的挑战 (start)
    sleep 0.5
    wait_for_word_cells 18
}

# A player's folder with one library, "端到端", of 18 copies of tell/告诉 (so any word cell
# pairs with any meaning cell), chosen in the settings.
one_pair_library() {  # <e2e_write_settings>
    mkdir -p "$folder/Lib"
    printf '端到端\r\n' | gbk >"$folder/Lib/词库列表.ini"
    for _ in $(seq 18); do printf 'tell/告诉\r\n'; done | gbk >"$folder/Lib/端到端.ini"
    "$1" "$folder/Config.ini"
}

# After the last pair of a one-level match on one_pair_library: answers the end boxes (the
# final report, the new record, and No to saving the remaining words) and checks the record
# that ScoreList.ini now holds for the level, without errors.
finish_single_level_record() {
    answer_box 游戏信息  # 任务完成!
    answer_box 游戏信息  # 刷新纪录!
    answer_box 游戏信息  # 是否将乘余单词保存到临时词库？ (No is the default)
    local record
    record=$(iconv -f GBK -t UTF-8 "$folder/ScoreList.ini")
    echo "record: $record"
    case $record in
        *'<LIB>端到端</LIB><LEV>单关</LEV><TMS>'*'<ERR>0</ERR>'*) ;;
        *) echo "the level's record is missing or counts errors" >&2; return 1 ;;
    esac
}
