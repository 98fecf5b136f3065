#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# Installs the Debian packages Velnari needs to build, test and run, when any is missing.
# Shared by ./run and ./test; safe to call again (installs nothing when all are present).
# With --ci it also installs what only the long checks of .ci/run use, with --windows what
# building the Windows package needs (scripts/windows.sh), with --wine what checking it
# under Wine needs (tests/windows/check.sh; Debian 12's archive has Wine, Debian 13's not),
# with --web what building the web page and checking it in headless Chromium need
# (scripts/web.sh, tests/web/check.sh).
#
# An entry "a|b" takes the first name the release offers: Debian 13 moved Qt's SVG image
# and icon plugins into qt6-svg-plugins, Debian 12 ships them in libqt6svg6. A name that
# only a package's Provides gives (libqt6opengl6-dev on Debian 13) counts as installed when
# its provider is.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  # Qt6Charts' CMake files want Qt6OpenGL, which Debian 12 keeps out of qt6-base-dev.
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev 'qt6-svg-plugins|libqt6svg6'
  libxkbcommon-dev qt6-qpa-plugins libgl-dev
  libjpeg-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core
  qt6-translations-l10n
  xvfb xauth x11-utils imagemagick xdotool openbox
  desktop-file-utils appstream dpkg-dev file lintian man-db
  weston qt6-wayland
  at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 qt6-base-private-dev
  # The list of characters the web page's fonts carry, which a test checks the window against.
  python3
)

# Only .ci/run's long checks use these.
CI_PACKAGES=(
  mmdebstrap git diffoscope-minimal
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libglib2.0-bin pulseaudio
  iproute2
)
# The Windows package is built in a Debian 13 system of its own (scripts/windows.sh).
WINDOWS_PACKAGES=(mmdebstrap)
# The Wine checks; on Debian 12 the wine command runs 64-bit programs without wine32.
# fonts-wine has Wine's Tahoma, fonttools makes the stand-ins for Windows' Chinese faces.
WINE_PACKAGES=(wine wine64 fonts-wine python3-fonttools)
# The web page is built in a Debian 13 system of its own; Chromium and Firefox ESR are
# driven from Node.js.
WEB_PACKAGES=(mmdebstrap chromium firefox-esr nodejs npm)
for option in "$@"; do
  case $option in
    --ci) PACKAGES+=("${CI_PACKAGES[@]}") ;;
    --windows) PACKAGES+=("${WINDOWS_PACKAGES[@]}") ;;
    --wine) PACKAGES+=("${WINE_PACKAGES[@]}") ;;
    --web) PACKAGES+=("${WEB_PACKAGES[@]}") ;;
    *) echo "setup.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

# Every installed package's name and the names its Provides field gives.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Package}, ${Provides}\n' |
              awk -F'|' '$1 ~ /^ii/ { gsub(/ \([^)]*\)/, "", $2); gsub(/, */, " ", $2); printf "%s ", $2 }') "
is_installed() { [[ $installed == *" $1 "* ]]; }

# What apt installs for each name of the unsure entries: the name when it has a candidate,
# else the first package that provides it; nothing when the release has neither. One call
# of each kind, as apt-cache may rebuild its cache on every call.
declare -A offer
lookup() {
  local names=() name pkg entry
  offer=()
  for entry in "${unsure[@]}"; do IFS='|' read -ra alts <<<"$entry"; names+=("${alts[@]}"); done
  while read -r name pkg; do
    [ "$pkg" = "(none)" ] || offer[$name]=$name
  done < <(LC_ALL=C apt-cache policy "${names[@]}" 2>/dev/null |
           awk '/^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) } $1 == "Candidate:" { print name, $2 }')
  local virtual=()
  for name in "${names[@]}"; do [ -n "${offer[$name]:-}" ] || virtual+=("$name"); done
  [ ${#virtual[@]} -gt 0 ] || return 0
  while read -r name pkg; do
    offer[$name]=$pkg
  done < <(LC_ALL=C apt-cache showpkg "${virtual[@]}" 2>/dev/null |
           awk '/^Package: / { name = $2; f = 0; next } /^Reverse Provides:/ { f = 1; next }
                f && NF && !(name in seen) { print name, $1; seen[name] = 1 }')
}

# Resolves one entry: prints the package to install, nothing when the first alternative the
# release offers is installed, "!entry" when none is offered.
choose() {
  local alt
  IFS='|' read -ra alts <<<"$1"
  for alt in "${alts[@]}"; do
    [ -n "${offer[$alt]:-}" ] || continue
    is_installed "$alt" || echo "${offer[$alt]}"
    return 0
  done
  echo "!$1"
}

# Without apt's help: entries whose first name is not installed.
unsure=()
for entry in "${PACKAGES[@]}"; do
  is_installed "${entry%%|*}" || unsure+=("$entry")
done
[ ${#unsure[@]} -eq 0 ] && exit 0

resolve() {
  missing=(); unknown=()
  local entry pick
  lookup
  for entry in "${unsure[@]}"; do
    pick=$(choose "$entry")
    case $pick in
      '') ;;
      '!'*) unknown+=("${pick#!}") ;;
      *) [[ " ${missing[*]} " == *" $pick "* ]] || missing+=("$pick") ;;
    esac
  done
}
# With apt's lists at hand (none on a fresh system), a release that lacks the first name of
# an entry may still have all it needs.
if compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  resolve
  [ ${#missing[@]} -eq 0 ] && [ ${#unknown[@]} -eq 0 ] && exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
resolve
if [ ${#unknown[@]} -gt 0 ]; then
  echo "setup.sh: this release offers none of: ${unknown[*]}" >&2
  exit 1
fi
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
