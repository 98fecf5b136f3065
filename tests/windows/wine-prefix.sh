#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Makes a Wine prefix that has the faces of a Chinese Windows. Wine has none of them, and
# its font replacements reach only GDI, while Qt finds fonts through DirectWrite: the
# prefix's Fonts folder gets copies of Debian's fonts under Windows' names
# (tests/windows/windows-fonts.py: SimSun and NSimSun from Noto Serif CJK SC, SimHei and
# Microsoft YaHei from Noto Sans CJK SC, KaiTi from AR PL UKai CN, Courier New and
# Microsoft Sans Serif from DejaVu). KaiTi_GB2312 is missing, as on Windows 10 and 11.
# Wine's own Tahoma (fonts-wine) is the system's dialog face.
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
fonts=$prefix/drive_c/windows/Fonts
"$(dirname "$0")/windows-fonts.py" "$fonts"
reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
  echo 'REGEDIT4'
  echo
  echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
  printf '"LogPixels"=dword:%08x\n' "$dpi"
  # Smooth text, as Windows draws it by default.
  echo '"FontSmoothing"="2"'
  echo '"FontSmoothingType"=dword:00000002'
  echo
  # DirectWrite knows the fonts that are registered, Wine's own Tahoma among them.
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]'
  for file in "$fonts"/*.ttf /usr/share/wine/fonts/tahoma*.ttf; do
    name=$(basename "$file" .ttf)
    printf '"%s (TrueType)"="%s"\n' "$name" "$(winepath -w "$file" 2>/dev/null | sed 's/\\/\\\\/g')"
  done
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
  echo '"Decorated"="Y"'
  echo '"Managed"="Y"'
} >"$reg"
wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
wineserver -w
