#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Runs a cross-compiled Windows program under Wine, with the DLLs, plugins and Chinese
# translations of the staged Windows package (qt.conf beside the program points Qt at them)
# and the kit's Qt Test. CTest runs the Windows tests through it.
#   VELNARI_WINEPREFIX=PREFIX VELNARI_WINEPATH='Z:\...;Z:\...' tests/windows/wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
: "${VELNARI_WINEPREFIX:?the Wine prefix to run in}"
export WINEPREFIX=$VELNARI_WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
export WINEPATH=${VELNARI_WINEPATH:-}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine keeps Qt's variables (QT_*) for the Linux side; a WINE in front hands them on.
while IFS='=' read -r name _; do
  export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=')
case ${1##*/} in
  test_*.exe)
    # A Qt test on Windows writes to the debugger, not to a stdout that is no console:
    # it logs to a file instead, shown when it ends.
    log=$(mktemp "${TMPDIR:-/tmp}/velnari-wine-test.XXXXXX")
    trap 'rm -f "$log"' EXIT
    status=0
    wine "$@" -o "Z:${log//\//\\},txt" || status=$?
    if [ "$status" -ne 0 ] && [ ! -s "$log" ]; then
      # Not a line written: the test never started. Wine's loader gave up before it (seen
      # once in CI, 0.06 s in, never here), and with WINEDEBUG=-all it says nothing. Once
      # more, with Wine's errors shown; a program that cannot start fails again.
      echo "wine-run.sh: ${1##*/} did not start under Wine (status $status); once more, with Wine's errors" >&2
      status=0
      WINEDEBUG=err+all wine "$@" -o "Z:${log//\//\\},txt" || status=$?
    fi
    cat "$log"
    exit "$status" ;;
esac
exec wine "$@"
