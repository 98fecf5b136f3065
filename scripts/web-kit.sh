#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Rebuilds the Qt kit for WebAssembly that the web page is made with, from sources, in a
# fresh Debian 13 system (scripts/debian-system.sh), and packs it as
# OUTPUT-DIR/qt-6.8.2-wasm-singlethread.tar.xz (one folder, qt-6.8.2-wasm/).
#
#   scripts/web-kit.sh OUTPUT-DIR TARBALL-DIR      (root; over an hour on two cores)
#
# Sources: Debian 13's qt6-base 6.8.2 source package; Qt SVG and Qt Charts from the
# archive's source packages where it serves them, otherwise the upstream 6.8.0 release
# tarballs in TARBALL-DIR (checked against the sums below); libjpeg-turbo 2.1.5 (Debian
# 12's source package, the same tarball as Debian 13's). Built with Debian 13's emscripten
# against Qt's host tools of Debian 13: static, single-threaded, optimised for size, and
# nothing the program does not use (SQL, network, D-Bus, Concurrent, Xml, Test, printing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: web-kit.sh OUTPUT-DIR [TARBALL-DIR]}
tarballs=${2:-}
name=qt-6.8.2-wasm
pack=qt-6.8.2-wasm-singlethread
[ "$(id -u)" -eq 0 ] || { echo "web-kit.sh: needs root" >&2; exit 2; }
mkdir -p "$out"; out=$(cd "$out" && pwd)

. "$root/scripts/kit-recipe.sh"

started=$SECONDS
kit_system webkit build-essential cmake ninja-build dpkg-dev xz-utils perl python3 \
  emscripten nodejs qt6-base-dev qt6-base-dev-tools qt6-base-private-dev

system run "$sys" -- bash -euxo pipefail -c '
P=/opt/$1
host="-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
em=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emcc --version | head -n 1
bash /kit/kit-sources.sh
cd /build
# Debian turns the automatic linking of plugins off, which suits its shared Qt; a static
# Qt without it links a program with no platform plugin at all.
patch -R -p1 -d qtbase-src <qtbase-src/debian/patches/enable_skip_plugins.patch

# Qt finds emscripten only through an emsdk layout named by $EMSDK; Debian has none, so
# the kit carries a small one that points at Debian'"'"'s emscripten.
mkdir -p $P/emsdk/upstream
ln -sfn /usr/share/emscripten $P/emsdk/upstream/emscripten
printf "%s\n" "# emsdk-style pointer for Qt'"'"'s CMake files: Debian'"'"'s emscripten lives in /usr/share/emscripten" \
  "EMSCRIPTEN_ROOT = '"'"'/upstream/emscripten'"'"'" >$P/emsdk/.emscripten
export EMSDK=$P/emsdk

cmake -S qtbase-src -B b-base -G Ninja -DCMAKE_TOOLCHAIN_FILE=$em \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_INSTALL_PREFIX=$P -DCMAKE_BUILD_TYPE=Release $host \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_optimize_size=ON -DFEATURE_thread=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF
ninja -C b-base
ninja -C b-base install
for m in qtsvg qtcharts; do
  $P/bin/qt-cmake -S $m-src -B b-$m -G Ninja -DCMAKE_INSTALL_PREFIX=$P \
    -DCMAKE_BUILD_TYPE=Release $host -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  ninja -C b-$m
  ninja -C b-$m install
done
# libjpeg, static, for the program'"'"'s own JPEG decoder.
emcmake cmake -S jpeg-src -B b-jpeg -G Ninja -DCMAKE_INSTALL_PREFIX=$P \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE=-Os -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_DOCDIR=$P/doc/libjpeg-turbo \
  -DCMAKE_INSTALL_MANDIR=$P/share/man
ninja -C b-jpeg
ninja -C b-jpeg install
rm -rf $P/bin/cjpeg* $P/bin/djpeg* $P/bin/jpegtran* $P/bin/rdjpgcom* $P/bin/wrjpgcom* $P/bin/tjbench* $P/share/man
mkdir -p $P/licenses/qtbase $P/licenses/qtsvg $P/licenses/qtcharts $P/licenses/libjpeg-turbo
cp -r qtbase-src/LICENSES/. $P/licenses/qtbase/; cp qtbase-src/debian/copyright $P/licenses/qtbase/debian-copyright
cp -r qtsvg-src/LICENSES/. $P/licenses/qtsvg/; cp -r qtcharts-src/LICENSES/. $P/licenses/qtcharts/
cp jpeg-src/LICENSE.md jpeg-src/README.ijg $P/licenses/libjpeg-turbo/
cp jpeg-src/debian/copyright $P/licenses/libjpeg-turbo/debian-copyright
' _ "$name"

kit_pack "$name" "$pack"
echo "web-kit.sh: $out/$pack.tar.xz in $(( (SECONDS - started) / 60 )) min"
