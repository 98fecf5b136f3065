# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Sourced by scripts/windows.sh and scripts/web.sh: the pinned Qt kits and the Debian 13
# build systems they keep in /var/cache/velnari/. Each expects `root` (the source tree)
# and a `die` function.

kit_cache=/var/cache/velnari

# unpacked_kit PACK SHA256 NAME HINT: the folder NAME/ of PACK, checked against SHA256 and
# unpacked once into the cache (printed); HINT says where a missing pack comes from.
unpacked_kit() {
  local pack=$1 sha256=$2 name=$3 hint=$4 sum kit tmp
  [ -f "$pack" ] || die "no Qt kit at $pack: $hint"
  sum=$(sha256sum "$pack" | cut -d' ' -f1)
  [ "$sum" = "$sha256" ] || die "$pack has SHA-256 $sum, not the pinned $sha256"
  kit=$kit_cache/kit-$sha256/$name
  if [ ! -d "$kit" ]; then
    mkdir -p "$kit_cache"
    tmp=$(mktemp -d "$kit_cache/.kit.XXXXXX")
    tar -C "$tmp" -xJf "$pack"
    [ -d "$tmp/$name" ] || { rm -rf "$tmp"; die "$pack holds no $name/"; }
    mkdir -p "$kit_cache/kit-$sha256"
    mv "$tmp/$name" "$kit"
    rmdir "$tmp"
  fi
  echo "$kit"
}

# build_system PURPOSE PACKAGE...: a Debian 13 system holding the packages, made once
# (printed); a change of the list makes a new one.
build_system() {
  local purpose=$1 key sys tmp
  shift
  key=$(printf '%s\n' "$@" | sha256sum | cut -c1-16)
  sys=$kit_cache/trixie-$purpose-$key
  if [ ! -d "$sys/etc" ]; then
    mkdir -p "$kit_cache"
    tmp=$(mktemp -d "$kit_cache/.system.XXXXXX")
    "$root/scripts/debian-system.sh" create "$tmp/system" trixie "$@" >&2
    mv "$tmp/system" "$sys"
    rmdir "$tmp"
  fi
  echo "$sys"
}
