#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Builds Velnari for 64-bit Windows and leaves what a Windows user downloads in
# build-windows/dist/: the installer (Velnari-<version>-setup.exe) and the portable zip
# (Velnari-<version>-windows-x64.zip). As root or a user with sudo, on Debian 12 or 13.
#
#   scripts/windows.sh
#
# The Qt kit for MinGW is taken from ../shared/windows-kit/ (or VELNARI_WINDOWS_KIT=PACK),
# checked against the sum pinned below and unpacked once into /var/cache/velnari/. A kit
# rebuilt with scripts/windows-kit.sh has a sum of its own: pin it here to use it.
# The program and its tests are built in a Debian 13 system kept in /var/cache/velnari/
# (made with scripts/debian-system.sh the first time), whose Qt host tools (moc, rcc, uic)
# are of the kit's version. tests/windows/check.sh then checks the result under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo VELNARI_WINDOWS_KIT="${VELNARI_WINDOWS_KIT:-}" "$0" "$@"
fi

kit_name=qt-6.8.2-mingw-w64-x86_64
kit_sha256=094d7ba833754db1a746f22d38a6806b4d28ff88a8491b11ae0890def63b969d
kit_pack=${VELNARI_WINDOWS_KIT:-$root/../shared/windows-kit/$kit_name.tar.xz}
# What the build system holds; a change of the list makes a new system.
build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
                qt6-translations-l10n nsis zip)
out=$root/build-windows

. "$root/scripts/kit-cache.sh"

prepare_build Windows --windows mingw "it comes from ../shared/windows-kit/, or scripts/windows-kit.sh builds one"
inside() { "$root/scripts/debian-system.sh" run "$sys" --bind "$root" --bind "$kit" -- "$@"; }

step "Building velnari.exe and its tests"
mkdir -p "$out"
inside cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/mingw-w64.cmake" \
  -DCMAKE_PREFIX_PATH="$kit" -DCMAKE_FIND_ROOT_PATH="$kit" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh" >/dev/null
inside cmake --build "$out/build"

step "The installer and the zip"
inside "$root/dist/windows/package.sh" "$root" "$out/build" "$kit" "$out"

# The build belongs to whoever asked for it.
if [ -n "${SUDO_UID:-}" ]; then
  chown -R "$SUDO_UID:$SUDO_GID" "$out"
fi
