# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Sourced by the kit recipes, scripts/windows-kit.sh and scripts/web-kit.sh: the fresh
# Debian 13 system each builds in, the sources put into it the same way
# (scripts/kit-sources.sh), and the pack. Expects `root` (the source tree), `out` (the
# output folder) and `tarballs` (the folder of upstream release tarballs, may be empty).

# The upstream release tarballs, should the archive not serve Debian's source packages.
kit_tarball_sums="42474c535ecc81da835dcc8b55a46dc3dd17f2ab04836ee56ca70ce2584a3925  qtcharts-everywhere-src-6.8.0.tar.xz
dd2b1c1afd0ed25149cdfe12041bf92a5a255bf717c04856d2c00322d9c8b50f  qtsvg-everywhere-src-6.8.0.tar.xz"

system() { "$root/scripts/debian-system.sh" "$@"; }

# kit_system TAG PACKAGE...: makes a fresh Debian 13 system with the packages, its path in
# `sys` (removed when the recipe ends), with /kit/kit-sources.sh and the tarballs and
# their sums in /kit/src/.
kit_system() {
  local tag=$1
  shift
  sys=$(mktemp -d "${TMPDIR:-/var/tmp}/velnari-$tag.XXXXXX")/system
  trap 'system remove "$sys" || true; rmdir "$(dirname "$sys")" 2>/dev/null || true' EXIT
  system create "$sys" trixie "$@"
  mkdir -p "$sys/kit/src"
  cp "$root/scripts/kit-sources.sh" "$sys/kit/"
  if [ -n "$tarballs" ]; then
    cp "$tarballs"/qt{svg,charts}-everywhere-src-6.8.0.tar.xz "$sys/kit/src/" 2>/dev/null || true
  fi
  echo "$kit_tarball_sums" >"$sys/kit/src/SHA256SUMS"
}

# kit_pack NAME PACK: the system's /opt/NAME/ as OUTPUT/PACK.tar.xz, and its sum.
kit_pack() {
  tar -C "$sys/opt" --sort=name --mtime=2025-01-31 --owner=0 --group=0 --numeric-owner -cf - "$1" |
    xz -9 -T2 >"$out/$2.tar.xz"
  (cd "$out" && sha256sum "$2.tar.xz")
}
