#!/usr/bin/env bash
# End to end, as a user works from the file manager: start the editor under a
# virtual X server with the fixture named on the command line, change the
# current value of the first parameter, undo it with Ctrl+Z and redo it with
# Ctrl+Shift+Z while the caption's unsaved marker goes and comes back, save
# with Ctrl+S under a new name, close with "Закрыть". Controls are reached by
# keyboard focus only.
#
#   command_line_undo.sh <path of qfconfig>
set -euo pipefail

editor=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/x_session.sh
. "$here/x_session.sh"

keys() {
  xdotool key --clearmodifiers "$@"
}

cp "$here/fixture.ini" "$work/fixture.ini"
"$editor" "$work/fixture.ini" &
editor_pid=$!

title='Конфигуратор файлов системы QF'
main=$(wait_window "^$title — fixture.ini")
expect_caption "$main" "$title — fixture.ini"
sleep 0.5
xdotool windowfocus --sync "$main"

# The tree has the focus when the window opens. End and Home select the first
# node whichever is current, and from the tree back past the three buttons is
# the current value, last of the page "Параметр".
keys End Home
keys shift+Tab shift+Tab shift+Tab shift+Tab
keys ctrl+a
xdotool type --delay 15 "42"
expect_caption "$main" "$title — fixture.ini*"
keys ctrl+z
expect_caption "$main" "$title — fixture.ini"
keys ctrl+shift+z
expect_caption "$main" "$title — fixture.ini*"

keys ctrl+s
dialog=$(wait_window '^Сохранение файла')
sleep 0.5
xdotool windowfocus --sync "$dialog"
keys ctrl+a
xdotool type --delay 15 "$work/edited"
keys Return
wait_gone '^Сохранение файла'
expect_caption "$main" "$title — edited.ini"

# "Закрыть", two fields on from the current value: the file is saved, so no
# question is asked.
xdotool windowfocus --sync "$main"
keys Tab Tab space
wait_editor_closed

saved="$work/edited.ini"
[ -f "$saved" ] || fail "no file $saved"
grep -qx 'Value=42' "$saved" || fail "the change is not in the saved file"
cmp -s "$here/fixture.ini" "$work/fixture.ini" || fail "the opened file was changed"
echo "PASS: opened from the command line, edited, undone, redone, saved and closed"
