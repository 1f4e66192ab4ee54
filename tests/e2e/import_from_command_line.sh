#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Imports word lists with the real program's command line, with no display at all: a window
# would abort the program. Checks the report, the exit status and the files written.
# Usage: import_from_command_line.sh <glossimo> <fixtures folder>
set -euo pipefail

game=$1
fixtures=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
folder=$XDG_DATA_HOME/glossimo

fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$game" --import "$fixtures/csv-quoted.csv" "$fixtures/kvtml-swapped.kvtml" --name 水果) ||
  fail "the import of two good files exited with $?"
expected=$'《水果》：导入4对，跳过0行，表头1行，格式：CSV（逗号分隔）\n《水果 (2)》：导入2对，跳过1行，格式：KVTML（第14行：缺少单词）'
[ "$out" = "$expected" ] || fail "report was: $out"
[ "$(iconv -f GBK -t UTF-8 "$folder/Lib/水果 (2).ini")" = $'apple/苹果\r\npear/梨\r' ] ||
  fail "the KVTML library holds: $(cat "$folder/Lib/水果 (2).ini")"
tail -n 2 "$folder/Lib/词库列表.ini" | iconv -f GBK -t UTF-8 | grep -qx $'水果 (2)\r' ||
  fail "the catalogue does not end with the new libraries"

status=0
"$game" --import "$scratch/missing.csv" 2>"$scratch/err" || status=$?
[ "$status" -ne 0 ] || fail "a missing file was reported as imported"
grep -q '无法读取文件：missing.csv' "$scratch/err" || fail "no clear message: $(cat "$scratch/err")"
# A relative path is read from the folder the command starts in, never from the player's folder,
# even when the player's folder holds a file of the same name.
mkdir -p "$scratch/downloads"
printf 'decoy/诱饵\n' >"$folder/words.csv"
printf 'fig,无花果\n' >"$scratch/downloads/words.csv"
out=$(cd "$scratch/downloads" && "$game" --import words.csv) ||
  fail "the import of a relative path exited with $?"
[ "$out" = '《words》：导入1对，跳过0行，格式：CSV（逗号分隔）' ] || fail "relative path report: $out"
[ "$(iconv -f GBK -t UTF-8 "$folder/Lib/words.ini")" = $'fig/无花果\r' ] ||
  fail "the relative path imported: $(cat "$folder/Lib/words.ini")"

# A file that is no text is refused with its reason, writes nothing and fails the command.
head -c 4096 /dev/urandom >"$scratch/noise.txt"
status=0
"$game" --import "$scratch/noise.txt" 2>"$scratch/err" || status=$?
[ "$status" -ne 0 ] || fail "random bytes were reported as imported"
grep -q '无法导入：noise.txt（' "$scratch/err" || fail "no reason for random bytes: $(cat "$scratch/err")"
[ ! -e "$folder/Lib/noise.ini" ] || fail "random bytes were written as a library"

"$game" --help | grep -q -- '--import' || fail "--help does not name --import"
"$game" --version | grep -q '^glossimo ' || fail "--version printed: $("$game" --version)"
echo "command-line import: OK"
