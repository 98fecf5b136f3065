#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The sources of a Qt kit, the same on every machine: run inside the fresh Debian 13
# system of scripts/windows-kit.sh or scripts/web-kit.sh (as /kit/kit-sources.sh, put there
# by scripts/kit-recipe.sh with the Qt SVG and Qt Charts release tarballs in /kit/src/).
# Every file is checked against the SHA-256 pinned below, however it came, and a file
# with another sum stops the recipe. Leaves in /build/:
#   qtbase-src/   Debian 13's qt6-base 6.8.2+dfsg-9+deb13u2 source package, Debian's
#                 patches applied (apt-get source of that version, then dpkg-source)
#   jpeg-src/     libjpeg-turbo 2.1.5, Debian 12's source package 1:2.1.5-2 (the same
#                 upstream tarball as Debian 13's, whose .dsc the archive may not serve)
#   qtsvg-src/, qtcharts-src/
#                 the upstream 6.8.0 release tarballs (the archive serves Debian's 6.8.2
#                 source packages of these on some machines and not on others, so they
#                 are never taken from it)
set -euxo pipefail
pinned='e0dddfea4dabb8ae4ad9224d674bef21cd101a6a5126fe988e3af69b251260b8  qt6-base_6.8.2+dfsg.orig.tar.xz
d06a727b594206cbc5f0447fb202c64c9d190cf03032bf9618c46f8bd4fd9506  qt6-base_6.8.2+dfsg-9+deb13u2.debian.tar.xz
fd3d4e1ad5bb96dbdaf212f9edabf4dfc08b4f39b321e9325e9b5ab83826f1f8  qt6-base_6.8.2+dfsg-9+deb13u2.dsc
254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c  libjpeg-turbo_2.1.5.orig.tar.gz
cdb2433c2f7101345c1ffa14efb943787c675b86354691a32490845fe4bc9237  libjpeg-turbo_2.1.5-2.debian.tar.xz
d718ead0dfbcbc8523665c02a7f7152e31039ded641d022868722623bb3b486d  libjpeg-turbo_2.1.5-2.dsc
42474c535ecc81da835dcc8b55a46dc3dd17f2ab04836ee56ca70ce2584a3925  qtcharts-everywhere-src-6.8.0.tar.xz
dd2b1c1afd0ed25149cdfe12041bf92a5a255bf717c04856d2c00322d9c8b50f  qtsvg-everywhere-src-6.8.0.tar.xz'

# Checks the named files in the current folder against the pinned sums.
check() {
  local file
  for file in "$@"; do
    grep -F "  $file" <<<"$pinned" | sha256sum --check --strict - ||
      { echo "kit-sources.sh: $file is not the pinned source" >&2; exit 1; }
  done
}

# Source packages from the archive this system was made from, and Debian 12's.
sed -n "s/^deb /deb-src /p" /etc/apt/sources.list >/etc/apt/sources.list.d/sources.list
sed -n "s/^deb \([^ ]*\) trixie main$/deb-src \1 bookworm main/p" /etc/apt/sources.list >>/etc/apt/sources.list.d/sources.list
apt-get update -qq
mkdir -p /build/packages && cd /build/packages
apt-get source -qq --download-only qt6-base=6.8.2+dfsg-9+deb13u2 libjpeg-turbo=1:2.1.5-2
check qt6-base_6.8.2+dfsg.orig.tar.xz qt6-base_6.8.2+dfsg-9+deb13u2.debian.tar.xz \
  qt6-base_6.8.2+dfsg-9+deb13u2.dsc libjpeg-turbo_2.1.5.orig.tar.gz \
  libjpeg-turbo_2.1.5-2.debian.tar.xz libjpeg-turbo_2.1.5-2.dsc
dpkg-source -x qt6-base_6.8.2+dfsg-9+deb13u2.dsc /build/qtbase-src >/dev/null
dpkg-source -x libjpeg-turbo_2.1.5-2.dsc /build/jpeg-src >/dev/null
cd /kit/src
check qtsvg-everywhere-src-6.8.0.tar.xz qtcharts-everywhere-src-6.8.0.tar.xz
for m in svg charts; do
  mkdir /build/qt$m-src
  tar -xf qt$m-everywhere-src-6.8.0.tar.xz -C /build/qt$m-src --strip-components=1
done
