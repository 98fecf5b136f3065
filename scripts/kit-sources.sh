#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The sources of a Qt kit, fetched the same way for every kit: run inside the fresh
# Debian 13 system of scripts/windows-kit.sh or scripts/web-kit.sh (as /kit/kit-sources.sh,
# put there by scripts/kit-recipe.sh with the release tarballs and their sums in
# /kit/src/). Leaves in /build/ the sources of qtbase (Debian 13's qt6-base 6.8.2), qtsvg
# and qtcharts (the archive's source packages where it serves them, otherwise the upstream
# 6.8.0 release tarballs, checked against the sums) and libjpeg (Debian 12's libjpeg-turbo
# 2.1.5 source package, the same tarball as Debian 13's, whose .dsc the archive serves
# where Debian 13's may be missing): qtbase-src/, qtsvg-src/, qtcharts-src/, jpeg-src/.
set -euxo pipefail
# Source packages from the archive this system was made from, and Debian 12's.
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
