#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Rebuilds the Qt kit for 64-bit Windows that the Windows package is made with, from
# sources, in a fresh Debian 13 system (scripts/debian-system.sh), and packs it as
# OUTPUT-DIR/qt-6.8.2-mingw-w64-x86_64.tar.xz. This is how the kit is made anew for a
# new Qt, and where the corresponding source of the Qt that the installer ships is found.
#
#   scripts/windows-kit.sh OUTPUT-DIR TARBALL-DIR      (root; about an hour on two cores)
#
# Sources (scripts/kit-sources.sh, each pinned by its SHA-256): Debian 13's qt6-base 6.8.2
# source package; the upstream Qt SVG and Qt Charts 6.8.0 release tarballs in TARBALL-DIR
# (qtsvg- and qtcharts-everywhere-src-6.8.0.tar.xz); libjpeg-turbo 2.1.5 (Debian 12's
# source package, the same tarball as Debian 13's). Built with MinGW-w64 GCC 14 (posix threads) against Qt's host
# tools of Debian 13: shared, release, DLLs stripped, OpenGL dynamic (the Windows platform
# plugin of 6.8.2 does not build without it), every third-party library bundled, and
# nothing the program does not use (SQL, network, D-Bus, Vulkan, Xml, Concurrent).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: windows-kit.sh OUTPUT-DIR TARBALL-DIR}
tarballs=${2:?usage: windows-kit.sh OUTPUT-DIR TARBALL-DIR}
name=qt-6.8.2-mingw-w64-x86_64
[ "$(id -u)" -eq 0 ] || { echo "windows-kit.sh: needs root" >&2; exit 2; }
mkdir -p "$out"; out=$(cd "$out" && pwd)

. "$root/scripts/kit-recipe.sh"

started=$SECONDS
kit_system kit build-essential cmake ninja-build dpkg-dev xz-utils perl python3 \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
cp "$root/scripts/mingw-w64.cmake" "$sys/kit/"

system run "$sys" -- bash -euxo pipefail -c '
name=$1; P=/opt/$name; T=/kit/mingw-w64.cmake
host="-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
bash /kit/kit-sources.sh
cd /build
cmake -S qtbase-src -B b-base -G Ninja -DCMAKE_TOOLCHAIN_FILE=$T -DCMAKE_INSTALL_PREFIX=$P \
  -DCMAKE_BUILD_TYPE=Release $host -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_opengl_dynamic=ON \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
ninja -C b-base
ninja -C b-base install
for m in qtsvg qtcharts; do
  cmake -S $m-src -B b-$m -G Ninja -DCMAKE_TOOLCHAIN_FILE=$T -DCMAKE_INSTALL_PREFIX=$P \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=$P -DCMAKE_FIND_ROOT_PATH=$P $host \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  ninja -C b-$m
  ninja -C b-$m install
done
# libjpeg, static, for the program'"'"'s own JPEG decoder.
cmake -S jpeg-src -B b-jpeg -G Ninja -DCMAKE_TOOLCHAIN_FILE=$T -DCMAKE_INSTALL_PREFIX=$P \
  -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_DOCDIR=$P/doc/libjpeg-turbo -DCMAKE_INSTALL_MANDIR=$P/share/man
ninja -C b-jpeg
ninja -C b-jpeg install
# Licences beside the binaries; no debug information in what is shipped.
for m in qtbase qtsvg qtcharts; do
  mkdir -p $P/licenses/$m
  cp -r $m-src/LICENSES/. $P/licenses/$m/
  [ ! -f $m-src/debian/copyright ] || cp $m-src/debian/copyright $P/licenses/$m/debian-copyright
done
mkdir -p $P/licenses/libjpeg-turbo
cp jpeg-src/LICENSE.md jpeg-src/README.ijg $P/licenses/libjpeg-turbo/
cp jpeg-src/debian/copyright $P/licenses/libjpeg-turbo/debian-copyright
find $P/bin $P/plugins -name "*.dll" -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
' _ "$name"

kit_pack "$name" "$name"
echo "windows-kit.sh: $out/$name.tar.xz in $(( (SECONDS - started) / 60 )) min"
