#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Start-up on a native Wayland window: runs the built program with QT_QPA_PLATFORM=wayland
# on a headless weston of its own (pixman renderer, so weston-screenshooter sees what is
# painted) and checks that it opens its main window and the greeting, paints them, stays
# up and writes nothing on standard error. The headless backend has no input devices and
# Debian's weston carries no way to inject keys, so the program is ended with SIGTERM
# instead of Ctrl+Q. Screenshots and logs are kept in <build dir>/wayland/.
#   tests/e2e/wayland.sh [build dir]      (default: build; relative to the repository root)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
[[ $build = /* ]] || build="$root/$build"

# A hard limit on the whole check, whatever hangs.
if [ -z "${VELNARI_WAYLAND_LIMITED:-}" ]; then
  export VELNARI_WAYLAND_LIMITED=1
  exec timeout --kill-after=10 120 "$0" "$build"
fi

app="$build/src/velnari"
out="$build/wayland"
[ -x "$app" ] || { echo "wayland: no program at $app" >&2; exit 1; }
rm -rf "$out"; mkdir -p "$out"

runtime=$(mktemp -d)       # weston wants its own runtime directory, mode 0700
chmod 700 "$runtime"
socket=velnari-wayland
weston_pid= app_pid=
cleanup() {
  for p in $app_pid $weston_pid; do
    kill "$p" 2>/dev/null || true
  done
  sleep 0.5
  for p in $app_pid $weston_pid; do
    kill -9 "$p" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "wayland: FAILED: $*" >&2
  echo "wayland: logs and screenshots in $out" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# A screenshot of the whole output as $1.png.
shot() {
  rm -f "$runtime"/shots/*.png; mkdir -p "$runtime/shots"
  (cd "$runtime/shots" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
     timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
  mv "$runtime"/shots/*.png "$out/$1.png"
}

# Pixels of $1.png within 8 of r,g,b.
count_colour() {
  convert "$out/$1.png" -format %c histogram:info:- |
    awk -F'[:(),]+' -v r="$2" -v g="$3" -v b="$4" '
      function d(a, c) { return a > c ? a - c : c - a }
      { if (d($3 + 0, r) <= 8 && d($4 + 0, g) <= 8 && d($5 + 0, b) <= 8) n += $1 }
      END { print n + 0 }'
}

# --debug lets weston-screenshooter in; the proto scope logs every request, which shows
# the windows the program makes.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
  --width=1280 --height=800 --socket=$socket --idle-time=0 --no-config --debug \
  --log="$out/weston.log" --logger-scopes=log,proto >"$out/weston.out" 2>&1 &
weston_pid=$!
wait_for 15 test -S "$runtime/$socket" || fail "weston did not start"
shot 01-desktop

export LANG=C.UTF-8 LC_ALL=C.UTF-8
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  "$app" >"$out/program.out" 2>"$out/program.err" &
app_pid=$!

title() { grep -q "xdg_toplevel@[0-9]*\.set_title(\"$1" "$out/weston.log"; }
wait_for 20 title "生命科学之------Velnari" || fail "no main window (xdg_toplevel) made"
wait_for 20 title "Velnari测试\")" || fail "no greeting window made"
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
shot 02-started

# The period caption's yellow face is the program's own paint: the bare desktop has none.
yellow=$(count_colour 02-started 255 255 0)
echo "wayland: yellow caption pixels: $yellow"
[ "$(count_colour 01-desktop 255 255 0)" -eq 0 ] || fail "yellow on the bare desktop"
[ "$yellow" -ge 1500 ] || fail "the main window did not paint its period caption ($yellow pixels)"

sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
[ ! -s "$out/program.err" ] || { cat "$out/program.err" >&2; fail "the program wrote on standard error"; }

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 143 ] || fail "the program ended with status $status on SIGTERM"
[ ! -s "$out/program.err" ] || { cat "$out/program.err" >&2; fail "the program wrote on standard error"; }
echo "wayland: passed; screenshots in $out"
