# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Sourced by the kit recipes, scripts/windows-kit.sh and scripts/web-kit.sh: the fresh
# Debian 13 system each builds in, the sources put into it the same way
# (scripts/kit-sources.sh), and the pack. Expects `root` (the source tree), `out` (the
# output folder) and `tarballs` (the folder holding the Qt SVG and Qt Charts 6.8.0 release
# tarballs, ../shared/qt6-sources/ here; scripts/kit-sources.sh checks them).

system() { "$root/scripts/debian-system.sh" "$@"; }

# kit_system TAG PACKAGE...: makes a fresh Debian 13 system with the packages, its path in
# `sys` (removed when the recipe ends, unless KEEP_WORK=1), with /kit/kit-sources.sh and
# the tarballs in /kit/src/.
kit_system() {
  local tag=$1 m
  shift
  for m in qtsvg qtcharts; do
    [ -f "$tarballs/$m-everywhere-src-6.8.0.tar.xz" ] ||
      { echo "$(basename "$0"): no $m-everywhere-src-6.8.0.tar.xz in '$tarballs'" >&2; exit 2; }
  done
  sys=$(mktemp -d "${TMPDIR:-/var/tmp}/velnari-$tag.XXXXXX")/system
  if [ "${KEEP_WORK:-}" = 1 ]; then
    trap 'echo "$(basename "$0"): the build system is kept in $sys"' EXIT
  else
    trap 'system remove "$sys" || true; rmdir "$(dirname "$sys")" 2>/dev/null || true' EXIT
  fi
  system create "$sys" trixie "$@"
  mkdir -p "$sys/kit/src"
  cp "$root/scripts/kit-sources.sh" "$sys/kit/"
  cp "$tarballs"/qt{svg,charts}-everywhere-src-6.8.0.tar.xz "$sys/kit/src/"
}

# kit_pack NAME PACK: the system's /opt/NAME/ as OUTPUT/PACK.tar.xz, and its sum.
kit_pack() {
  tar -C "$sys/opt" --sort=name --mtime=2025-01-31 --owner=0 --group=0 --numeric-owner -cf - "$1" |
    xz -9 -T2 >"$out/$2.tar.xz"
  (cd "$out" && sha256sum "$2.tar.xz")
}
