# The X session of the end-to-end scripts, sourced by each right after it has
# read its arguments. The X tools a script needs beyond xvfb-run, xdotool,
# xauth and xprop are in E2E_TOOLS. The script runs again under a virtual X
# server; it gets a scratch directory $work, removed on exit together with the
# editor whose process id it puts in $editor_pid, and the helpers below.
# shellcheck shell=bash

for tool in xvfb-run xdotool xauth xprop ${E2E_TOOLS:-}; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/install-deps --tests installs it)" >&2
    exit 77
  fi
done

if [ -z "${QF_E2E_INSIDE:-}" ]; then
  export QF_E2E_INSIDE=1
  unset QT_QPA_PLATFORM
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits for a window whose name matches, gives its id.
wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1 ||
    fail "no window \"$1\""
}

# The window's caption as the window manager shows it.
caption_of() {
  LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits until the caption is exactly the text given.
expect_caption() {
  local tries=0
  until [ "$(caption_of "$1")" = "$2" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || fail "caption \"$(caption_of "$1")\", expected \"$2\""
    sleep 0.1
  done
}

# Waits until no visible window matches the name.
wait_gone() {
  local tries=0
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "window \"$1\" stays open"
    sleep 0.1
  done
}

# Waits until the editor has ended, with status 0.
wait_editor_closed() {
  local tries=0
  while kill -0 "$editor_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "the editor did not close"
    sleep 0.1
  done
  wait "$editor_pid" || fail "the editor ended with status $?"
  editor_pid=
}
