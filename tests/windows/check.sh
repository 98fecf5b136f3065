#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Checks the Windows build that scripts/windows.sh left in build-windows/ under Wine
# (Debian 12's: Debian 13 has no Wine), on this machine:
#   1. the cross-compiled test suite with CTest, offscreen, in a fresh Wine prefix, with
#      the staged package's DLLs and Chinese texts, the kit's plugins and the prefix's
#      Windows faces (what only a Linux desktop has skips with its reason: the launcher
#      and install checks, tmpfs faults);
#   2. the installer, the installed program and the uninstaller (tests/windows/desktop.sh
#      installer, at 1280x800);
#   3. the portable zip from a folder named with spaces and Chinese characters
#      (tests/windows/desktop.sh zip, at 1920x1080 and 150 %).
#   tests/windows/check.sh [WORK-DIR]      (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build-windows}
[[ $work = /* ]] || work="$root/$work"
build=$work/build stage=$work/stage/Velnari
[ -f "$build/CTestTestfile.cmake" ] && [ -d "$stage" ] ||
  { echo "check.sh: no Windows build in $work: run scripts/windows.sh first" >&2; exit 1; }
"$root/scripts/setup.sh" --wine
command -v wine >/dev/null || { echo "check.sh: no wine" >&2; exit 1; }

echo "== What a Windows user downloads"
# Exactly one installer and one zip, small enough to download: the installer at most
# 12 MB, the zip at most 16 MB.
mapfile -t setups < <(find "$work/dist" -maxdepth 1 -name '*.exe')
mapfile -t zips < <(find "$work/dist" -maxdepth 1 -name '*.zip')
[ ${#setups[@]} -eq 1 ] && [ ${#zips[@]} -eq 1 ] ||
  { echo "check.sh: $work/dist holds ${#setups[@]} installers and ${#zips[@]} zips, not one each" >&2; exit 1; }
at_most() {  # file bytes
  local size; size=$(stat -c %s "$1")
  echo "$(basename "$1"): $size bytes"
  [ "$size" -le "$2" ] || { echo "check.sh: $1 is over $2 bytes" >&2; exit 1; }
}
at_most "${setups[0]}" 12000000
at_most "${zips[0]}" 16000000

echo "== The test suite under Wine"
tests=$work/wine/tests
if [ -d "$tests/prefix" ]; then WINEPREFIX=$tests/prefix wineserver -k 2>/dev/null || true; fi
rm -rf "$tests"; mkdir -p "$tests"
"$root/tests/windows/wine-prefix.sh" "$tests/prefix"
kit=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
# Z:\... for WINEPATH; qt.conf, read as INI where a backslash escapes, takes Z:/...
winpath() { echo "Z:${1//\//\\}"; }
# The tests find Qt's plugins in the kit (the offscreen one too) and the Chinese texts in
# the package, the DLLs in the package first.
printf '[Paths]\r\nPrefix = Z:%s\r\nTranslations = Z:%s\r\n' "$kit" "$stage/translations" \
  >"$build/qt.conf"
export VELNARI_WINEPREFIX=$tests/prefix
export VELNARI_WINEPATH="$(winpath "$stage");$(winpath "$kit/bin")"
# Offscreen Qt on Windows draws with the fonts of one folder: the prefix's Windows faces.
export QT_QPA_FONTDIR=Z:$tests/prefix/drive_c/windows/Fonts
status=0
ctest --test-dir "$build" --output-on-failure -j2 || status=$?
WINEPREFIX=$tests/prefix wineserver -k 2>/dev/null || true
[ "$status" -eq 0 ] || exit "$status"

echo "== The installer, the installed program and the uninstaller"
"$root/tests/windows/desktop.sh" installer "$work"
echo "== The portable zip"
"$root/tests/windows/desktop.sh" zip "$work"
