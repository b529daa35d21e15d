#!/bin/sh
# Stops the Xvfb that xvfb_start.sh started for the display file $1.
set -u
file=$1
if [ -s "$file.pid" ]; then
  pid=$(cat "$file.pid")
  # The pid may be stale and taken by another process by now.
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "Xvfb" ]; then
    kill "$pid"
  fi
fi
rm -f "$file" "$file.pid" "$file.tmp"
