#!/bin/sh
# The program from outside, on the run's display: the built program, or the
# one that `cmake --install` puts into a temporary prefix. It is started on
# the sample backups, its window is found by its title, its size must be that
# of the theme's window picture and its corners must show what lay there
# before (the window is cut to a rounded shape); its close button, clicked,
# must end it with status 0 and nothing critical on standard error.
# Usage: program_test.sh built|installed BUILD_DIR [CMAKE]
set -eu
mode=$1
build=$2
cmake=${3:-cmake}
title="Harvolen Pellucid Restore"

fail() {
  echo "program test ($mode): $*" >&2
  [ -s "${work:-}/stderr" ] && { echo "--- the program's standard error:" >&2; cat "$work/stderr" >&2; }
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/program-test.XXXXXX")
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

DISPLAY=":$(cat "${KV_DISPLAY_FILE:?the run\'s Xvfb writes its display here}")"
export DISPLAY
# A home of its own, and GTK's settings in memory, as in the in-process tests.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

case $mode in
  built)
    program=$build/bin/backupbrowser
    # The controls that no screen creates are in the program, each with the
    # class information that registers its name.
    for class in PmStaticLabel MyStaticBitmap TgPieceWindow RwRadioButton; do
      nm -C "$program" | grep -q "app::$class::ms_classInfo" || fail "$class is not in the program"
    done
    ;;
  installed)
    "$cmake" --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
    program=$work/prefix/bin/backupbrowser
    entry=$work/prefix/share/applications/backupbrowser.desktop
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    grep -qx "Exec=\"$program\"" "$entry" || fail "the desktop entry does not start $program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -s "$icon" ] || fail "the desktop entry's icon $icon is missing"
    # The reader comes from the prefix, not from the build tree.
    ldd "$program" | grep -q "libKV_IB.so.1 => $work/prefix/bin/../lib/libKV_IB.so.1" || fail "the reader is not found in ../lib"
    ;;
  *) fail "unknown mode" ;;
esac
"$build/bin/make-sample-backup" "$XDG_DATA_HOME" >/dev/null || fail "no sample backups"

# The sizes the window takes from the theme.
(cd "$work" && "$cmake" -E tar xf "$build/Themes/default.zip" image/base/bg.png image/titlebar/close_normal.png)
picture_size() { identify -format '%w %h' "$work/$1"; }
set -- $(picture_size image/base/bg.png)
bg_w=$1 bg_h=$2
set -- $(picture_size image/titlebar/close_normal.png)
close_w=$1 close_h=$2

pixel() { convert "xwd:$1" -format "%[pixel:p{$2,$3}]" info:; }
xwd -root -silent >"$work/before.xwd"

"$program" 2>"$work/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || fail "no window titled $title"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "$bg_w x $bg_h" ] || fail "the window is $WIDTH x $HEIGHT, bg.png $bg_w x $bg_h"

# Once the window has drawn its title band, its corners must still show the
# screen behind them.
right=$((X + WIDTH - 1))
bottom=$((Y + HEIGHT - 1))
drawn=""
for _ in $(seq 100); do
  xwd -root -silent >"$work/after.xwd"
  if [ "$(pixel "$work/after.xwd" $((X + WIDTH / 2)) $((Y + 2)))" != "$(pixel "$work/before.xwd" $((X + WIDTH / 2)) $((Y + 2)))" ]; then
    drawn=yes
    break
  fi
  sleep 0.1
done
[ -n "$drawn" ] || fail "the window never drew its title band"
for corner in "$X $Y" "$right $Y" "$X $bottom" "$right $bottom"; do
  set -- $corner
  [ "$(pixel "$work/after.xwd" "$1" "$2")" = "$(pixel "$work/before.xwd" "$1" "$2")" ] ||
    fail "the corner at $1,$2 is not cut away"
done

xdotool mousemove $((X + WIDTH - close_w / 2)) $((Y + close_h / 2)) click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the close button did not end the program"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -E -i "critical|assert" "$work/stderr" >/dev/null; then
  fail "the program reported a critical message or an assert"
fi
echo "program test ($mode): passed"
