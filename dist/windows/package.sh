#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Puts the Windows package together from a cross-compiled build, in the Debian 13 build
# system that scripts/windows.sh makes: the program with exactly the DLLs it loads (found by
# walking the imports of the program and of the Qt plugins it needs), Qt's Chinese texts,
# the licences, then the portable zip and the installer.
#   dist/windows/package.sh SOURCE-DIR BUILD-DIR KIT-DIR WORK-DIR
# leaves the package's folder in WORK-DIR/stage/Velnari and the zip and the installer, and
# nothing else, in WORK-DIR/dist.
set -euo pipefail
src=$1 build=$2 kit=$3 work=$4
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$work/stage/Velnari
dist=$work/dist
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/14-posix /usr/x86_64-w64-mingw32/lib)
# What Windows itself provides; any other DLL must be found and shipped.
system_dlls=(advapi32.dll authz.dll comdlg32.dll d3d9.dll d3d11.dll d3d12.dll dwmapi.dll dwrite.dll
  dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll
  setupapi.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
  winspool.drv ws2_32.dll wtsapi32.dll mpr.dll comctl32.dll ntdll.dll dcomp.dll shcore.dll)
is_system() { [[ " ${system_dlls[*]} " == *" $1 "* || $1 == api-ms-win-* ]]; }

rm -rf "$work/stage" "$dist"
mkdir -p "$dist"
mkdir -p "$stage"/plugins/{platforms,imageformats,iconengines} "$stage/translations" "$stage/licenses"
cp "$build/velnari.exe" "$stage/"
cp "$kit/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$kit/plugins/imageformats/qsvg.dll" "$stage/plugins/imageformats/"
cp "$kit/plugins/iconengines/qsvgicon.dll" "$stage/plugins/iconengines/"
# Qt looks for its plugins and translations beside the program, not where the kit was built.
printf '[Paths]\r\nPrefix = .\r\n' >"$stage/qt.conf"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"

find_dll() {
  local dir
  for dir in "$kit/bin" "${mingw_runtime[@]}"; do
    find "$dir" -maxdepth 1 -iname "$1" -print -quit
  done | head -n 1
}
imports() { x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }'; }
todo=("$stage/velnari.exe" "$stage"/plugins/*/*.dll)
while [ ${#todo[@]} -gt 0 ]; do
  file=${todo[0]}; todo=("${todo[@]:1}")
  for dll in $(imports "$file"); do
    lower=${dll,,}
    is_system "$lower" && continue
    [ -e "$stage/$dll" ] && continue
    found=$(find_dll "$dll")
    [ -n "$found" ] || { echo "package.sh: $file needs $dll, which is neither Windows' nor the kit's" >&2; exit 1; }
    cp "$found" "$stage/$dll"
    todo+=("$stage/$dll")
  done
done
# Debian's MinGW runtime carries debug information (libstdc++ is 26 MB until stripped).
x86_64-w64-mingw32-strip --strip-unneeded "$stage/velnari.exe" "$stage"/lib*.dll

# Licences, and where the corresponding sources are.
cp "$src/LICENSE" "$stage/licenses/Velnari-GPL-3.0-or-later.txt"
cp -r "$kit/licenses/." "$stage/licenses/"
mkdir -p "$stage/licenses/mingw-w64-runtime"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/mingw-w64-runtime/gcc-debian-copyright"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime/winpthreads-debian-copyright"
pkgver() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }
cat >"$stage/licenses/SOURCES.txt" <<EOT
Velnari $version for Windows
========================

Velnari is free software under the GNU General Public License, version 3 or later
(Velnari-GPL-3.0-or-later.txt). This folder holds the licence of every part shipped
with it, and this file says where the corresponding source of each part is.

velnari.exe          Velnari $version, built from the same sources as the Debian package
                     (the Velnari source package, or the project's repository at the
                     release tag).
Qt6*.dll, plugins\\   Qt 6.8 (LGPL-3.0 / GPL-2.0 / GPL-3.0; Qt Charts GPL-3.0):
                     qtbase 6.8.2 from Debian 13's source package qt6-base
                     6.8.2+dfsg-9+deb13u2; Qt SVG and Qt Charts 6.8.0, the upstream
                     release sources (git tag v6.8.0 of qt/qtsvg and qt/qtcharts), or
                     Debian's qt6-svg and qt6-charts source packages. scripts/windows-kit.sh
                     in Velnari's sources rebuilds this Qt from them.
                     Qt's own third-party code (FreeType, HarfBuzz, libpng, zlib, PCRE2,
                     double-conversion, ...) is part of qtbase; see qtbase\\.
                     libjpeg-turbo 2.1.5 (IJG and BSD-3-Clause, libjpeg-turbo\\) is linked
                     into velnari.exe, from Debian's source package libjpeg-turbo 1:2.1.5-2.
translations\\        qtbase_zh_CN.qm from Debian's $(pkgver qt6-translations-l10n).
libstdc++-6.dll,     The GCC runtime (GPL-3.0 with the GCC Runtime Library Exception) and
libgcc_s_seh-1.dll,  mingw-w64's winpthreads (MIT-style), from Debian's
libwinpthread-1.dll  $(pkgver gcc-mingw-w64-x86-64-posix-runtime) and $(pkgver mingw-w64-x86-64-dev)
                     (mingw-w64-runtime\\).

Debian's source packages are found at https://sources.debian.org/ and in every Debian
mirror.
EOT

# The portable zip: one folder that runs from wherever it is unpacked.
zipname=Velnari-$version-windows-x64
rm -rf "$work/zip"; mkdir -p "$work/zip"
cp -r "$stage" "$work/zip/$zipname"
(cd "$work/zip" && zip -q -r -9 -X "$dist/$zipname.zip" "$zipname")
rm -rf "$work/zip"

# The installer. The uninstaller deletes exactly the files and folders installed.
nsh=$work/stage/files.nsh
(cd "$stage" && find . -type f | sort | sed 's#^\./##; s#/#\\#g; s#.*#  Delete "$INSTDIR\\&"#') >"$nsh"
(cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's#^\./##; s#/#\\#g; s#.*#  RMDir "$INSTDIR\\&"#') >>"$nsh"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$nsh" \
  -DICON="$src/dist/windows/velnari.ico" -DSIZE_KB="$size_kb" \
  -DOUTFILE="$dist/Velnari-$version-setup.exe" "$src/dist/windows/velnari.nsi"
ls -l "$dist"
