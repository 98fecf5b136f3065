#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# End-to-end check in a real window: starts the built program on a virtual X display under
# a small window manager (openbox), at 1280x800 and again at 1920x1080, drives it with real
# X input (xdotool) - answer the greeting, open the set-up panel, move person 1's birthday
# back, run the test, step a year forward, open the list - and checks screenshots by
# program: the window fills the screen, the status bar shows whole and the legend row
# stands where the legend's rule puts it. Screenshots are
# kept in <build dir>/e2e/<size>/.
#   tests/e2e/e2e.sh [build dir]      (default: build; relative to the repository root)
# Exits non-zero on the first failed check; never waits longer than a few minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
[[ $build = /* ]] || build="$root/$build"

# Without a display of our own, run again on a virtual one, once for each screen size.
if [ -z "${VELNARI_E2E_DISPLAY:-}" ]; then
  export VELNARI_E2E_DISPLAY=1
  for size in 1280x800 1920x1080; do
    echo "e2e: screen $size"
    VELNARI_E2E_SIZE=$size timeout --kill-after=10 240 \
      xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$build"
  done
  exit 0
fi

size=${VELNARI_E2E_SIZE:-1280x800}
SW=${size%x*} SH=${size#*x}
app="$build/src/velnari"
shots="$build/e2e/$size"
[ -x "$app" ] || { echo "e2e: no program at $app" >&2; exit 1; }
rm -rf "$shots"; mkdir -p "$shots"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
fi

pid=
fail() {
  echo "e2e: FAILED: $*" >&2
  shot failed || true
  echo "e2e: screenshots in $shots" >&2
  exit 1
}
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true; sleep 1; kill -9 "$pid" 2>/dev/null || true
  fi
  [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
. "$root/tests/e2e/screen.sh"

# Visible top-level windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# Waits until the program shows `want` visible windows.
wait_windows() {
  local want=$1 deadline=$((SECONDS + 20))
  until [ "$(windows | wc -l)" -eq "$want" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "expected $want visible window(s), have $(windows | wc -l)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
}

# Clicks at x,y of the main window's inside, as a user would: the pointer goes there first.
click() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2))
  sleep 0.2
  xdotool click 1
  sleep 0.8
}

# A fingerprint of the rectangle's pixels.
region() {
  convert "$shots/$1.png" -crop "${4}x${5}+$((X + $2))+$((Y + $3))" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The window manager first, so that the program starts under it as on a desktop.
start_window_manager

"$app" >"$shots/program.log" 2>&1 &
pid=$!

# The main window, then the greeting over it.
wait_windows 2
main=$(xdotool search --all --onlyvisible --pid "$pid" --name '2\.01' | head -1)
[ -n "$main" ] || fail "no main window"
box=$(windows | grep -vx "$main" | head -1)
sleep 1
inside "$main"
echo "e2e: main window at $X,$Y size ${W}x$H on a ${SW}x$SH screen"
# Maximised: as wide as the screen, from below the title bar down to the screen's bottom.
[ "$X" -eq 0 ] && [ "$W" -eq "$SW" ] && [ $((Y + H)) -eq "$SH" ] && [ "$Y" -lt 60 ] ||
  fail "the main window does not fill the screen"
shot 01-greeting

# 01-greeting.png shows the greeting's button, "确定" with Qt's Chinese texts loaded; it
# is judged by eye (test_layout checks the button's text in the program itself).

# The window manager hands the box the focus; Return answers it.
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_windows 1
sleep 0.5
shot 02-started

# Layout (window coordinates, the window's own design places): the toolbar row is 24
# high, the chart below it; the floating panels sit at 40,50 on the chart.
chart_top=24
plot_x=70 plot_y=$((chart_top + 60)) plot_w=$((W - 100)) plot_h=$((H - chart_top - 60 - 60))
status_y=$((H - 19))
expect_no_colour red 02-started "$plot_x" "$plot_y" "$plot_w" "$plot_h" 255 0 0
# The status bar shows whole: the lowered hint panel's light bottom edge is the window's
# last row, and no text reaches that row.
expect_colour "hint panel's bottom edge" 02-started 125 $((H - 1)) 460 1 255 255 255 400 8

# 开始: the set-up panel opens with its pale yellow face.
click 29 12
shot 03-setup
expect_colour "set-up panel" 03-setup 60 $((chart_top + 60)) 300 150 255 255 225 5000 4

# Person 1's birthday twelve years back, with the picker's own arrow key, then 测试.
panel_x=40 panel_y=$((chart_top + 50))
click $((panel_x + 8 + 56 + 12)) $((panel_y + 40 + 16 + 10))
xdotool key --delay 60 Down Down Down Down Down Down Down Down Down Down Down Down
sleep 0.5
shot 04-birthday
click $((panel_x + 224 + 32)) $((panel_y + 216 + 12))
shot 05-tested
expect_no_colour "set-up panel" 05-tested 60 $((chart_top + 60)) 300 150 255 255 225 4
# The critical line lies flat, so fewer of its pixels keep their full colour.
for c in "red 255 0 0 24" "green 0 128 0 24" "teal 0 128 128 24" "fuchsia 255 0 255 40"; do
  set -- $c
  expect_colour "$1 curve" 05-tested "$plot_x" "$plot_y" "$plot_w" "$plot_h" "$2" "$3" "$4" 40 "$5"
done
# The legend row, boxes and entries, stands where the legend's rule puts it: moved right
# from its design place by 65 % of the width the chart has beyond 790 px (centred, then
# 15 % of the free width further). Each entry begins with its colour swatch.
shift=$(( (65 * (W - 790) + 50) / 100 ))
swatch_y=$((chart_top + 29 + 4 + 2))
for c in "0 teal 0 128 128" "1 red 255 0 0" "2 green 0 128 0" "8 fuchsia 255 0 255"; do
  set -- $c
  box_x=$(( $(echo 83 162 242 320 400 480 558 638 716 | cut -d' ' -f$(($1 + 1))) + shift ))
  expect_colour "$2 swatch" 05-tested $((box_x + 15 + 1)) "$swatch_y" 5 4 "$3" "$4" "$5" 16 8
done
caption_before=$(region 05-tested 632 2 165 20)
status_before=$(region 05-tested 0 "$status_y" 600 19)

# 后年: the period caption and the hint in the status bar change, the curves stay.
click $((285 + 168 + 28)) 12
shot 06-next-year
[ "$(region 06-next-year 632 2 165 20)" != "$caption_before" ] || fail "后年 left the period caption as it was"
[ "$(region 06-next-year 0 "$status_y" 600 19)" != "$status_before" ] || fail "the status bar did not change"
expect_colour "red curve" 06-next-year "$plot_x" "$plot_y" "$plot_w" "$plot_h" 255 0 0 40

# 列表: the result panel with its dark memo.
click $((1 + 56 + 28)) 12
shot 07-list
expect_colour "result memo" 07-list $((panel_x + 8)) $((panel_y + 8)) 190 200 58 110 165 10000

# Closing with the toolbar's close button ends the program.
click $((511 + 97 + 11)) 12
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after 退出"
  sleep 0.2
done
wait "$pid" || fail "the program ended with a non-zero exit code"
pid=
echo "e2e: passed; screenshots in $shots"
