# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Sourced by scripts/windows.sh and scripts/web.sh: the pinned Qt kits and the Debian 13
# build systems they keep in /var/cache/velnari/. Each expects `root` (the source tree).

kit_cache=/var/cache/velnari

die() { echo "$(basename "$0"): $*" >&2; exit 1; }
step() { echo "== $*"; }

# unpacked_kit PACK SHA256S NAME HINT: the folder NAME/ of PACK, checked against the
# pinned sums SHA256S (one or more, space-separated) and unpacked once into the cache
# (printed); HINT says where a missing pack comes from.
unpacked_kit() {
  local pack=$1 sha256s=$2 name=$3 hint=$4 sum kit tmp
  [ -f "$pack" ] || die "no Qt kit at $pack: $hint"
  sum=$(sha256sum "$pack" | cut -d' ' -f1)
  [[ " $(echo $sha256s) " = *" $sum "* ]] || die "$pack has SHA-256 $sum, none of the pinned $(echo $sha256s)"
  kit=$kit_cache/kit-$sum/$name
  if [ ! -d "$kit" ]; then
    mkdir -p "$kit_cache"
    tmp=$(mktemp -d "$kit_cache/.kit.XXXXXX")
    tar -C "$tmp" -xJf "$pack"
    [ -d "$tmp/$name" ] || { rm -rf "$tmp"; die "$pack holds no $name/"; }
    mkdir -p "$kit_cache/kit-$sum"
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

# prepare_build WHAT SETUP-OPTION PURPOSE HINT: what the host needs (scripts/setup.sh with
# SETUP-OPTION), then the Qt kit for WHAT and the build system, in `kit` and `sys`. Expects
# the kit in `kit_pack`, its pinned sums in `kit_sha256` and `kit_name`, the system's packages in
# `build_packages`; HINT says where a missing pack comes from.
prepare_build() {
  "$root/scripts/setup.sh" "$2"
  step "The Qt kit for $1"
  kit=$(unpacked_kit "$kit_pack" "$kit_sha256" "$kit_name" "$4")
  echo "$kit"
  step "The Debian 13 build system"
  sys=$(build_system "$3" "${build_packages[@]}")
  echo "$sys"
}
