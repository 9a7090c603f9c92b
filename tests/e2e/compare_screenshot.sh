#!/usr/bin/env bash
# Takes docs/compare.png: the real window under a virtual X server with
# openbox, a QF7B file open and compared with its reserve copy, two values of
# the changed record checked and the record chosen in the list.
#
#   compare_screenshot.sh <path of qfconfig> <output png>
set -euo pipefail

editor=$1
output=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${QF_SHOT_INSIDE:-}" ]; then
  export QF_SHOT_INSIDE=1
  unset QT_QPA_PLATFORM
  exec timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

openbox &
wm_pid=$!
"$editor" &
editor_pid=$!
trap 'kill "$editor_pid" "$wm_pid" 2>/dev/null || true' EXIT

wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

main=$(wait_window '^Конфигуратор файлов системы QF')
xdotool windowmove --sync "$main" 20 20
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync --window "$main" 57 $((HEIGHT - 21)) click 1
dialog=$(wait_window '^Загрузка файла')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 15 "$here/showcase.ini"
xdotool key Return
question=$(wait_window '^Confirm')
xdotool windowfocus --sync "$question"
xdotool key Return
sleep 0.5

# The last enabled item of the tree's menu: undo and redo below it are greyed
# right after opening.
xdotool mousemove --sync --window "$main" 60 60 click 3
sleep 0.5
xdotool key Up Return
dialog=$(wait_window '^Сравнение с файлом$')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 15 "$here/showcase_other.ini"
xdotool key Return
panel=$(wait_window '^Сравнение с файлом — ')
xdotool windowsize --sync "$panel" 960 330
xdotool windowmove --sync "$panel" 20 460
sleep 0.5

# Rows: the header, its caption, the changed record and its two fields; check
# both fields, then choose the record.
xdotool windowfocus --sync "$panel"
xdotool key Home Down Down Down space Down space Up Up
sleep 0.5
import -window root -crop 1000x800+0+0 "$output"
