#!/usr/bin/env bash
# Takes the pictures of what keeps a user informed, with the real window under
# a virtual X server and a window manager: the message after a load that left
# sections unread, the list editor's scroll bar on a long list, and the tooltip
# of a node whose name the tree cuts.
#
#   safety_screenshots.sh <path of qfconfig> <output directory>
set -euo pipefail

editor=$1
output=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${QF_SHOT_INSIDE:-}" ]; then
  export QF_SHOT_INSIDE=1
  unset QT_QPA_PLATFORM
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

openbox &
wm_pid=$!
sleep 1
"$editor" &
editor_pid=$!
trap 'kill "$editor_pid" "$wm_pid" 2>/dev/null || true' EXIT

wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# "Открыть", the file, and the answer to the version question.
open_file() {
  xdotool mousemove --sync --window "$main" 57 $((HEIGHT - 21)) click 1
  local dialog
  dialog=$(wait_window '^Загрузка файла')
  sleep 0.5
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 15 "$here/long_names.ini"
  xdotool key Return
  local question
  question=$(wait_window '^Confirm')
  xdotool windowfocus --sync "$question"
  xdotool key "$1"
}

main=$(wait_window '^Конфигуратор файлов системы QF')
xdotool windowsize --sync "$main" 640 430
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"

# "No": the group file read in the flat layout of QF7A leaves every section unread.
open_file Escape
message=$(wait_window '^Конфигуратор$')
sleep 0.5
import -window "$message" -frame "$output/unread-sections-message.png"
xdotool windowfocus --sync "$message"
xdotool key Return
sleep 0.5

# "Yes": read as written. Expand the root, show the list on the page "Список".
open_file Return
sleep 0.5
xdotool mousemove --sync --window "$main" 40 10 click 1
xdotool key Right Down
sleep 0.3
xdotool key Tab ctrl+Tab
sleep 0.5
import -window "$main" -frame "$output/list-scroll-bar.png"

# Rest the pointer on the third node, whose name the tree cuts.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync --window "$main" 100 34
sleep 0.3
xdotool mousemove --sync --window "$main" 110 36
sleep 1.5
import -window root -crop "$((WIDTH + 300))x$((HEIGHT + 30))+$X+$((Y - 45))" "$output/node-tooltip.png"
