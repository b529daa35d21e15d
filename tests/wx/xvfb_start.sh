#!/bin/sh
# Starts the one Xvfb of a test run in the background and writes its display
# number to $1 (its pid to $1.pid, its messages to $1.log).
set -eu
file=$1
# A run that was interrupted before its cleanup may have left its server.
"$(dirname "$0")/xvfb_stop.sh" "$file"
# Every descriptor of the server goes to files: CTest waits for the pipes of
# a test to close, and the server must outlive this script.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
  3>"$file.tmp" </dev/null >"$file.log" 2>&1 &
echo $! >"$file.pid"
# Xvfb picks a free display and writes its number once it accepts clients.
tries=0
while [ ! -s "$file.tmp" ]; do
  if ! kill -0 "$(cat "$file.pid")" 2>/dev/null; then
    echo "Xvfb ended before it was ready:" >&2
    cat "$file.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ]; then
    echo "Xvfb gave no display number within 30 s" >&2
    exit 1
  fi
  sleep 0.1
done
mv "$file.tmp" "$file"
echo "Xvfb on display :$(cat "$file")"
