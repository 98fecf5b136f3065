#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Makes a Wine prefix that has the faces of a Chinese Windows: Wine has none of them, so
# its font replacements name Debian's fonts under Windows' names (SimSun and NSimSun as
# Noto Serif CJK SC, SimHei and Microsoft YaHei as Noto Sans CJK SC, KaiTi as AR PL UKai
# CN, and the Latin faces as DejaVu). KaiTi_GB2312 is left missing, as on Windows 10 and 11.
#
#   tests/windows/wine-prefix.sh PREFIX [DPI]    a new prefix (PREFIX must not exist);
#                                                 DPI 144 draws at 150 %
set -euo pipefail
prefix=${1:?usage: wine-prefix.sh PREFIX [DPI]}
dpi=${2:-96}
[ -e "$prefix" ] && { echo "wine-prefix.sh: $prefix exists" >&2; exit 2; }
mkdir -p "$(dirname "$prefix")"
prefix=$(cd "$(dirname "$prefix")" && pwd)/$(basename "$prefix")
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here runs .NET or HTML, and they would be downloaded.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine wineboot --init >/dev/null 2>&1
reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
  echo 'REGEDIT4'
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
  echo '"SimSun"="Noto Serif CJK SC"'
  echo '"NSimSun"="Noto Serif CJK SC"'
  echo '"SimHei"="Noto Sans CJK SC"'
  echo '"Microsoft YaHei"="Noto Sans CJK SC"'
  echo '"KaiTi"="AR PL UKai CN"'
  echo '"Courier New"="DejaVu Sans Mono"'
  echo '"Microsoft Sans Serif"="DejaVu Sans"'
  echo
  echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
  printf '"LogPixels"=dword:%08x\n' "$dpi"
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
  echo '"Decorated"="Y"'
  echo '"Managed"="Y"'
} >"$reg"
wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
wineserver -w
