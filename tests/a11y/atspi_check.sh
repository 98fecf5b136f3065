#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The real program as a screen reader meets it: a private session bus with the AT-SPI
# bus and registry, a virtual display, and every step done through AT-SPI alone
# (atspi_check.py). Usage: tests/a11y/atspi_check.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
limit=${VELNARI_ATSPI_LIMIT:-240}

if [ "${VELNARI_ATSPI_INSIDE:-}" != 1 ]; then
  # Everything below runs inside its own session bus, within a hard time limit.
  export VELNARI_ATSPI_INSIDE=1
  exec timeout -k 10 "$limit" dbus-run-session -- "$0" "$build"
fi

# Qt wants a private runtime folder; a root shell in CI has none.
own_runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  own_runtime=$(mktemp -d); export XDG_RUNTIME_DIR=$own_runtime
fi

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -z "$own_runtime" ] || rm -rf "$own_runtime"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)

display=""
for n in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp & pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 "$build/src/velnari" & program=$!
pids+=("$program")

status=0
/usr/bin/python3 "$here/atspi_check.py" "$program" || status=$?
exit "$status"
