#!/usr/bin/env bash
# Takes docs/screenshot.png: the real window under a virtual X server, with a
# QF7B file open (the version question answered Yes) and a parameter found by
# the find field and shown, its value out of its limits.
#
#   screenshot.sh <path of qfconfig> <output png>
set -euo pipefail

editor=$1
output=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${QF_SHOT_INSIDE:-}" ]; then
  export QF_SHOT_INSIDE=1
  unset QT_QPA_PLATFORM
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

"$editor" &
editor_pid=$!
trap 'kill "$editor_pid" 2>/dev/null || true' EXIT

wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

main=$(wait_window '^Конфигуратор файлов системы QF')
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

# Find the pump by its internal name and show it.
xdotool mousemove --sync --window "$main" 60 120 click 1
xdotool key ctrl+f
xdotool type --delay 15 pump
xdotool key Return
sleep 0.5
import -window "$main" "$output"
