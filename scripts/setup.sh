#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# Installs the Debian packages Velnari needs to build, test and run, when any is missing.
# Shared by ./run and ./test; safe to call again (installs nothing when all are present).
# With --ci it also installs what only the long checks of .ci/run use.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev libqt6svg6 qt6-svg-dev libxkbcommon-dev
  qt6-qpa-plugins libgl-dev
  libjpeg-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core
  qt6-translations-l10n
  xvfb xauth x11-utils imagemagick xdotool openbox
  desktop-file-utils appstream dpkg-dev file lintian man-db
  weston qt6-wayland
  clang libclang-rt-14-dev
  at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 qt6-base-private-dev
)

# Only .ci/run's long checks use these.
CI_PACKAGES=(
  mmdebstrap
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libglib2.0-bin
)
[ "${1:-}" = "--ci" ] && PACKAGES+=("${CI_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
