# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Helpers for checks that drive a real window on an X display and judge screenshots,
# sourced by tests/e2e/e2e.sh and tests/windows/desktop.sh. The sourcing script sets
# `shots` (the folder of its screenshots) and defines fail().

# Starts openbox and waits until it manages the screen; sets `wm` to its pid.
start_window_manager() {
  openbox --sm-disable >"$shots/openbox.log" 2>&1 & wm=$!
  local deadline=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window manager did not start"
    sleep 0.2
  done
}

shot() { import -window root "$shots/$1.png"; }

# Geometry of a window's inside, on the screen (xdotool's own is off under a window
# manager that frames the window): sets X, Y, W, H.
inside() {
  local info; info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  W=$(awk '/Width:/ {print $2}' <<<"$info")
  H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Number of pixels in the rectangle (x y w h, window coordinates) within `tol` of r,g,b.
count_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tol=${9:-24}
  convert "$shots/$file.png" -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage -format %c histogram:info:- |
    awk -F'[:(),]+' -v r="$r" -v g="$g" -v b="$b" -v t="$tol" '
      function d(a, c) { return a > c ? a - c : c - a }
      { if (d($3 + 0, r) <= t && d($4 + 0, g) <= t && d($5 + 0, b) <= t) n += $1 }
      END { print n + 0 }'
}

expect_colour() {  # name file x y w h r g b minimum [tolerance]
  local n; n=$(count_colour "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "${11:-24}")
  echo "$(basename "$0" .sh): $2: $1 pixels: $n"
  [ "$n" -ge "${10}" ] || fail "$2: too few $1 pixels ($n < ${10})"
}
expect_no_colour() {  # name file x y w h r g b [tolerance]
  local n; n=$(count_colour "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "${10:-24}")
  echo "$(basename "$0" .sh): $2: $1 pixels: $n"
  [ "$n" -le 5 ] || fail "$2: $1 pixels where none should be ($n)"
}
