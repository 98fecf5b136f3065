#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# A fresh Debian system in a folder, for trying Velnari on another release and for CI.
#
#   debian-system.sh create DIR SUITE [PACKAGE...]
#       Makes a minimal system of SUITE (bookworm, trixie, sid, ...) with mmdebstrap from the
#       mirror this machine's apt already uses, plus the packages named. It has a user
#       "builder" (uid 1000) with password-less sudo and the login umask 0002 that
#       Debian gives new users.
#   debian-system.sh run DIR [--user] [--cd PATH] [--bind HOSTDIR]... -- COMMAND...
#       Runs COMMAND inside (as root, or as builder with umask 0002 and a login-like
#       environment). /proc, /sys, /dev and /dev/shm are mounted in a mount namespace of
#       its own, so every mount ends with the command, whatever way it ends. Each --bind
#       shows a folder of this machine inside at the same path.
#   debian-system.sh remove DIR
#
# Needs root, mmdebstrap and util-linux's unshare. Output that names the mirror has its
# address replaced by <mirror>.
set -euo pipefail

die() { echo "debian-system.sh: $*" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || die "needs root"

# The first Debian mirror and security mirror among apt's sources (deb822 or one-line).
mirrors() {
    local uris
    uris=$( { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{for (i = 2; i <= NF; i++) print $i}'
              grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
                  sed -E 's/^deb (\[[^]]*\] )?//' | awk '{print $1}' || true; } | awk '!seen[$0]++')
    MIRROR=$(grep -v -- '-security' <<<"$uris" | head -n 1)
    SECURITY=$(grep -- '-security' <<<"$uris" | head -n 1 || true)
    [ -n "$MIRROR" ] || die "no Debian mirror in apt's sources"
}

# Hides the mirrors' addresses in whatever passes through.
mask() {
    local host sec
    host=$(sed -E 's#^[a-z]+://([^/]+).*#\1#' <<<"$MIRROR")
    sec=$(sed -E 's#^[a-z]+://([^/]+).*#\1#' <<<"${SECURITY:-$MIRROR}")
    sed -u -e "s#$host#<mirror>#g" -e "s#$sec#<mirror>#g"
}

create() {
    local dir=$1 suite=$2; shift 2
    local include="ca-certificates,sudo,locales,passwd"
    [ $# -gt 0 ] && include+=",$(IFS=,; echo "$*")"
    [ -e "$dir" ] && die "$dir exists"
    local sources=("deb $MIRROR $suite main")
    # Unstable has no updates or security suites of its own.
    if [ "$suite" != sid ] && [ "$suite" != unstable ]; then
        sources+=("deb $MIRROR $suite-updates main")
        [ -n "${SECURITY:-}" ] && sources+=("deb $SECURITY $suite-security main")
    fi
    # The mirror may serve dated snapshots, whose Release files have expired.
    mmdebstrap --quiet --variant=apt --include="$include" \
        --aptopt='Acquire::Check-Valid-Until "false"' \
        --aptopt='APT::Install-Recommends "false"' \
        --customize-hook='chroot "$1" useradd --create-home --uid 1000 --shell /bin/bash builder' \
        --customize-hook='echo "builder ALL=(ALL) NOPASSWD: ALL" > "$1/etc/sudoers.d/builder"' \
        --customize-hook='chmod 0440 "$1/etc/sudoers.d/builder"' \
        --customize-hook='cp /etc/resolv.conf "$1/etc/resolv.conf"' \
        --customize-hook='echo "127.0.1.1 $(hostname)" >> "$1/etc/hosts"' \
        "$suite" "$dir" "${sources[@]}" 2>&1 | mask
    return "${PIPESTATUS[0]}"
}

run() {
    local dir=$1; shift
    local user="" cd="" binds=()
    while [ $# -gt 0 ]; do
        case $1 in
            --user) user=builder; shift ;;
            --cd) cd=$2; shift 2 ;;
            --bind) binds+=("$(readlink -f "$2")"); shift 2 ;;
            --) shift; break ;;
            *) die "run: unknown option $1" ;;
        esac
    done
    [ -d "$dir/etc" ] || die "$dir is no system"
    dir=$(readlink -f "$dir")
    local inner
    if [ -n "$user" ]; then
        # A login's environment, as su - gives it, with the umask Debian's login sets.
        local line
        line="umask 0002 && cd $(printf '%q' "${cd:-/home/builder}") && exec$(printf ' %q' "$@")"
        inner=(chroot "$dir" su --login builder --shell /bin/bash -c "$line")
    else
        inner=(chroot "$dir" bash -c 'cd "$1" && shift && exec "$@"' _ "${cd:-/root}" "$@")
    fi
    # The system's root is bound onto itself to be a mount point, as on a real system, so
    # that a program inside can make its own mounts private (mount --make-rprivate /).
    unshare --mount --propagation private --fork --pid -- bash -c '
        set -e
        d=$1; shift
        mount --bind "$d" "$d"
        mount -t proc proc "$d/proc"
        mount --rbind /sys "$d/sys"
        mount --rbind /dev "$d/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$d/dev/shm"
        while [ "$1" != -- ]; do
            mkdir -p "$d$1"; mount --bind "$1" "$d$1"; shift
        done
        shift
        exec "$@"' _ "$dir" "${binds[@]}" -- "${inner[@]}" 2>&1 | mask
    return "${PIPESTATUS[0]}"
}

remove() {
    local dir=$1
    [ -d "$dir" ] || return 0
    # A mount left behind by something else would take the host's files with it.
    if awk -v d="$(readlink -f "$dir")" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' \
           /proc/self/mounts; then
        die "$dir still has mounts; not removing"
    fi
    rm -rf --one-file-system "$dir"
}

cmd=${1:-}; shift || true
mirrors
case $cmd in
    create) [ $# -ge 2 ] || die "usage: create DIR SUITE [PACKAGE...]"; create "$@" ;;
    run) [ $# -ge 2 ] || die "usage: run DIR [--user] [--cd PATH] [--bind HOSTDIR]... -- COMMAND..."; run "$@" ;;
    remove) [ $# -eq 1 ] || die "usage: remove DIR"; remove "$@" ;;
    *) die "usage: create DIR SUITE [PACKAGE...] | run DIR [--user] [--cd PATH] -- COMMAND... | remove DIR" ;;
esac
