#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Rebuilds the Qt kit for 64-bit Windows that the Windows package is made with, from
# sources, in a fresh Debian 13 system (scripts/debian-system.sh), and packs it as
# OUTPUT-DIR/qt-6.8.2-mingw-w64-x86_64.tar.xz. This is how the kit is made anew for a
# new Qt, and where the corresponding source of the Qt that the installer ships is found.
#
#   scripts/windows-kit.sh OUTPUT-DIR [TARBALL-DIR]      (root; about an hour on two cores)
#
# Sources: Debian 13's qt6-base 6.8.2 source package; qt6-svg and qt6-charts from the
# archive's source packages where it serves them, otherwise the upstream 6.8.0 release
# tarballs in TARBALL-DIR (qtsvg- and qtcharts-everywhere-src-6.8.0.tar.xz, checked
# against the sums below); libjpeg-turbo 2.1.5 (Debian 12's source package, the same
# tarball as Debian 13's). Built with MinGW-w64 GCC 14 (posix threads) against Qt's host
# tools of Debian 13: shared, release, DLLs stripped, OpenGL dynamic (the Windows platform
# plugin of 6.8.2 does not build without it), every third-party library bundled, and
# nothing the program does not use (SQL, network, D-Bus, Vulkan, Xml, Concurrent).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: windows-kit.sh OUTPUT-DIR [TARBALL-DIR]}
tarballs=${2:-}
name=qt-6.8.2-mingw-w64-x86_64
[ "$(id -u)" -eq 0 ] || { echo "windows-kit.sh: needs root" >&2; exit 2; }
mkdir -p "$out"; out=$(cd "$out" && pwd)

# The upstream release tarballs, should the archive not serve Debian's source packages.
sums="42474c535ecc81da835dcc8b55a46dc3dd17f2ab04836ee56ca70ce2584a3925  qtcharts-everywhere-src-6.8.0.tar.xz
dd2b1c1afd0ed25149cdfe12041bf92a5a255bf717c04856d2c00322d9c8b50f  qtsvg-everywhere-src-6.8.0.tar.xz"

sys=$(mktemp -d "${TMPDIR:-/var/tmp}/velnari-kit.XXXXXX")/system
system() { "$root/scripts/debian-system.sh" "$@"; }
cleanup() { system remove "$sys" || true; rmdir "$(dirname "$sys")" 2>/dev/null || true; }
trap cleanup EXIT

started=$SECONDS
system create "$sys" trixie build-essential cmake ninja-build dpkg-dev xz-utils perl python3 \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
mkdir -p "$sys/kit/src"
cp "$root/scripts/mingw-w64.cmake" "$sys/kit/"
if [ -n "$tarballs" ]; then
  cp "$tarballs"/qt{svg,charts}-everywhere-src-6.8.0.tar.xz "$sys/kit/src/" 2>/dev/null || true
fi
echo "$sums" >"$sys/kit/src/SHA256SUMS"

system run "$sys" -- bash -euxo pipefail -c '
name=$1; P=/opt/$name; T=/kit/mingw-w64.cmake
host="-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
# Source packages from the archive this system was made from; libjpeg-turbo 2.1.5 from
# Debian 12, whose .dsc the archive serves where Debian 13s may be missing.
sed -n "s/^deb /deb-src /p" /etc/apt/sources.list >/etc/apt/sources.list.d/sources.list
sed -n "s/^deb \([^ ]*\) trixie main$/deb-src \1 bookworm main/p" /etc/apt/sources.list >>/etc/apt/sources.list.d/sources.list
apt-get update -qq
mkdir -p /build && cd /build
apt-get source -qq qt6-base
mv qt6-base-6.8.2*/ qtbase-src
apt-get source -qq libjpeg-turbo=1:2.1.5-2
mv libjpeg-turbo-2.1.5/ jpeg-src
for m in svg charts; do
  if apt-get source -qq qt6-$m; then
    mv qt6-$m-*/ qt$m-src
  else
    echo "The archive serves no source of qt6-$m: taking the release tarball"
    (cd /kit/src && grep "qt$m-" SHA256SUMS | sha256sum -c -)
    mkdir qt$m-src
    tar -xf /kit/src/qt$m-everywhere-src-6.8.0.tar.xz -C qt$m-src --strip-components=1
  fi
done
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

tar -C "$sys/opt" --sort=name --mtime=2025-01-31 --owner=0 --group=0 --numeric-owner -cf - "$name" |
  xz -9 -T2 >"$out/$name.tar.xz"
(cd "$out" && sha256sum "$name.tar.xz")
echo "windows-kit.sh: $out/$name.tar.xz in $(( (SECONDS - started) / 60 )) min"
