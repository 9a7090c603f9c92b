#!/usr/bin/env bash
# Resident memory of the editor with a file open: qfconfig starts with the
# file on its command line under a virtual X server and openbox; once the
# version question is answered and the resident size has stayed the same for
# three seconds (the load, the check and the first paint over), it is printed
# in kB. Without a file, the empty window's.
#   bench/window_memory.sh build/winbench/src/app/qfconfig [FILE]
set -euo pipefail
if [ -z "${QF_MEMORY_INSIDE:-}" ]; then
  export QF_MEMORY_INSIDE=1
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
editor=$1
openbox >/dev/null 2>&1 &
wm=$!
"$editor" ${2:+"$2"} >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status"; }
last=0
same=0
for _ in $(seq 1 240); do
  sleep 0.5
  # The question whether to switch to the version of the file.
  if [ -n "${2:-}" ] && xdotool search --onlyvisible --name '^Confirm$' >/dev/null 2>&1; then
    xdotool key Return
  fi
  now=$(rss)
  if [ "$now" = "$last" ]; then
    same=$((same + 1))
    [ "$same" -ge 6 ] && break
  else
    same=0
    last=$now
  fi
done
echo "$last"
