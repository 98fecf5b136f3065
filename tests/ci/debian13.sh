#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The test suite in a fresh Debian system, as a new user runs it: a minimal system with
# git, the committed HEAD cloned by the user "builder" (sudo, login umask 0002) into his
# home, then ./test there, which installs what it needs. Fails when anything fails; the
# system is removed afterwards whatever happened.
#
#   tests/ci/debian13.sh [SUITE]      trixie unless told; VELNARI_CI_SYSTEM=DIR picks where
#                                     the system goes (/var/tmp/velnari-SUITE-PID otherwise)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
suite=${1:-trixie}
sys=${VELNARI_CI_SYSTEM:-${TMPDIR:-/var/tmp}/velnari-$suite-$$}
system() { "$root/scripts/debian-system.sh" "$@"; }
[ -e "$sys" ] && { echo "debian13.sh: $sys exists" >&2; exit 2; }

cleanup() {
    local status=$?
    trap - EXIT
    system remove "$sys" || status=1
    local real
    real=$(readlink -f "$sys")
    if awk -v d="$real" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "debian13.sh: mounts left under $sys" >&2
        status=1
    elif [ -e "$sys" ]; then
        echo "debian13.sh: $sys not removed" >&2
        status=1
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
echo "== Making a fresh $suite system in $sys"
system create "$sys" "$suite" git
git -C "$root" bundle create "$sys/tmp/velnari.bundle" HEAD 2>&1
chmod 0644 "$sys/tmp/velnari.bundle"

echo "== Cloning $(git -C "$root" rev-parse --short HEAD) as builder and running ./test"
system run "$sys" --user -- git clone --quiet /tmp/velnari.bundle velnari
system run "$sys" --user --cd /home/builder/velnari -- ./test
echo "== ./test passed in $suite as builder (umask 0002), $(( (SECONDS - started) / 60 )) min in all"
