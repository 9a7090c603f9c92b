#!/usr/bin/env bash
# End to end, as a user works: start the editor under a virtual X server, open
# the fixture through "Открыть" and the real file dialog, change the current
# value of the first parameter, save under a new name typed without an
# extension through "Сохранить", close with "Закрыть". On the way, paste text
# of several lines into "Максимум" (refused: no line of it may reach the file)
# and a copied line, ended by its line break, into "Минимум" (kept without the
# break). Then the saved file must hold the changes and nothing injected, end
# its lines with LF alone, and the fixture be unchanged.
#
#   open_edit_save.sh <path of qfconfig>
set -euo pipefail

editor=$1
here=$(cd "$(dirname "$0")" && pwd)
E2E_TOOLS=xclip
# shellcheck source=SCRIPTDIR/x_session.sh
. "$here/x_session.sh"

# Clicks at a point of a window, relative to its top left corner.
click() {
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# Types into the window that has the focus: a file name, then Enter. A window
# shows before its field has the keyboard focus; keys sent in between are lost,
# so the window is given a moment to settle.
type_name() {
  sleep 0.5
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$2"
  xdotool key --clearmodifiers Return
}

cp "$here/fixture.ini" "$work/fixture.ini"
"$editor" &
editor_pid=$!

main=$(wait_window '^Конфигуратор файлов системы QF')
expect_caption "$main" 'Конфигуратор файлов системы QF'
eval "$(xdotool getwindowgeometry --shell "$main")"
button_y=$((HEIGHT - 21))

# "Открыть", the first button of the bottom panel.
click "$main" 57 "$button_y"
dialog=$(wait_window '^Загрузка файла')
expect_caption "$dialog" 'Загрузка файла'
type_name "$dialog" "$work/fixture.ini"
wait_gone '^Загрузка файла'
# The caption names the file once it is loaded; a click before that finds no tree.
expect_caption "$main" 'Конфигуратор файлов системы QF — fixture.ini'

# The first node of the tree (below the find field), then back along the tab order to the current
# value: the buttons, then "Текущее значение", last of the page "Параметр".
click "$main" 40 62
xdotool key --clearmodifiers shift+Tab shift+Tab shift+Tab shift+Tab
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 15 "42"

# Back along the tab order: "Доп. параметр", "Максимум", "Минимум".
paste() {
  printf '%b' "$1" | xclip -selection clipboard
  xdotool key --clearmodifiers ctrl+a ctrl+v
}
xdotool key --clearmodifiers shift+Tab shift+Tab
paste '5\n[injected]\nType=7'
xdotool key --clearmodifiers shift+Tab
paste '99\n'

# "Сохранить", the second button.
click "$main" 160 "$button_y"
dialog=$(wait_window '^Сохранение файла')
type_name "$dialog" "$work/edited"
wait_gone '^Сохранение файла'

# "Закрыть" at the right edge: the file is saved, so no question is asked.
click "$main" $((WIDTH - 55)) "$button_y"
wait_editor_closed

saved="$work/edited.ini"
[ -f "$saved" ] || fail "no file $saved"
grep -qx 'Value=42' "$saved" || fail "the change is not in the saved file"
grep -qx 'Value=0' "$saved" || fail "the other parameter was not saved"
grep -qx 'Max=100' "$saved" || fail "the pasted lines changed the maximum"
grep -qx 'Min=99' "$saved" || fail "the pasted line did not reach the minimum"
if grep -q -e '^\[injected\]' -e '^Type=7' "$saved"; then fail "pasted lines were injected"; fi
if grep -q $'\r' "$saved"; then fail "the saved file holds carriage returns"; fi
cmp -s "$here/fixture.ini" "$work/fixture.ini" || fail "the opened file was changed"
echo "PASS: opened, edited, saved as $saved and closed"
