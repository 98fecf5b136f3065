#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Builds the Debian packages as a distribution does, in fresh Debian 12, Debian 13 and
# Debian unstable systems made for the purpose (scripts/debian-system.sh) that hold
# build-essential and, through `apt-get build-dep`, exactly the declared build dependencies:
#   - dpkg-buildpackage -us -uc from a clean clone of HEAD, as the user builder with the
#     login umask 0002; its dh_auto_test runs the CTest suite;
#   - every folder in the package is 0755 whatever the builder's umask;
#   - lintian on the .changes (source and binary packages): no error, no warning;
#   - autopkgtest on the installed package (debian/tests), inside the same system;
#   - on Debian 13, a second build from another folder minutes later (without the
#     tests) gives byte-identical packages; diffoscope shows what differs if not.
# The releases run side by side; the systems are removed at the end, whatever happens.
#   tests/dist/debian_packages.sh [SUITE...]      (default: bookworm trixie sid)
# Needs root, git, mmdebstrap, and diffoscope (diffoscope-minimal) to explain a difference.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
system="$root/scripts/debian-system.sh"
[ $# -gt 0 ] || set -- bookworm trixie sid
reproduce=trixie
commit=$(git -C "$root" rev-parse HEAD)
base=$(mktemp -d "${TMPDIR:-/var/tmp}/velnari-debian.XXXXXX")

pids=()
cleanup() {
    local dir pid
    for pid in "${pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || true   # the release's whole process group
    done
    wait
    for dir in "$base"/*/; do
        [ -d "$dir/etc" ] && "$system" remove "$dir"
    done
    rm -rf --one-file-system "$base"
}
trap cleanup EXIT

# Runs a step, its output into the suite's log, and says how long it took.
step() {
    local suite=$1 what=$2 start=$SECONDS status=0; shift 2
    "$@" >>"$base/$suite.log" 2>&1 || status=$?
    echo "debian_packages: $suite: $what: $((SECONDS - start)) s$([ "$status" -eq 0 ] || echo ", FAILED")"
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$base/$suite.log"
        return "$status"
    fi
}

# Commands as root get a clean environment: the host's (TMPDIR above all) means nothing inside.
in_root() {
    "$system" run "$dir" --cd "$src" -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
as_builder() { "$system" run "$dir" --user --cd "${cd:-$src}" -- "$@"; }

clone() {  # DEST: a clean clone of HEAD, owned by builder
    git clone --quiet --no-local --no-checkout "$root" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
    chown -R 1000:1000 "$dir/home/builder"
}

# dpkg-deb lists folders as drwxr-xr-x; any other mode came from the builder's umask.
folder_modes() {
    local deb bad=0
    for deb in "$dir/home/builder/one"/*.deb "$dir/home/builder/one"/*.ddeb; do
        [ -e "$deb" ] || continue
        if dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print; bad = 1} END {exit bad}'; then
            echo "$(basename "$deb"): every folder 0755"
        else
            bad=1
        fi
    done
    return "$bad"
}

compare_builds() {
    local f other status=0
    for f in "$dir/home/builder/one"/*.deb "$dir/home/builder/one"/*.ddeb; do
        [ -e "$f" ] || continue
        other="$dir/home/builder/two/$(basename "$f")"
        if cmp -s "$f" "$other"; then
            echo "$(basename "$f"): identical, sha256 $(sha256sum <"$f" | cut -c1-16)"
        else
            status=1
            echo "$(basename "$f") differs between the two builds:"
            if command -v diffoscope >/dev/null; then
                diffoscope --no-progress --text - "$f" "$other" || true
            else
                echo "(install diffoscope-minimal to see what differs)"
            fi
        fi
    done
    return "$status"
}

run_lintian() {
    cd=/home/builder/one as_builder \
        lintian --fail-on error,warning --display-info --show-overrides velnari_2.01_amd64.changes
}

# One release; stops at the first failed step (the trap removes the system).
suite_run() {
    local suite=$1
    dir="$base/$suite" src=/home/builder/one/velnari
    step "$suite" "fresh system" "$system" create "$dir" "$suite" build-essential || return 1
    step "$suite" "clone of $(cut -c1-12 <<<"$commit")" clone "$dir$src" || return 1
    step "$suite" "build dependencies" in_root bash -c 'apt-get update -qq && apt-get build-dep -y -qq ./' || return 1
    step "$suite" "dpkg-buildpackage (tests included)" \
        as_builder env DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc || return 1
    step "$suite" "folder modes" folder_modes || return 1
    step "$suite" "install lintian and autopkgtest" in_root apt-get install -y -qq lintian autopkgtest || return 1
    step "$suite" "lintian" run_lintian || return 1
    step "$suite" "autopkgtest" in_root \
        autopkgtest --user builder --output-dir /home/builder/autopkgtest \
        ../velnari_2.01_amd64.deb ./ -- null || return 1
    # Which package brought Qt's SVG icon plugin in with velnari's dependencies.
    step "$suite" "SVG icon plugin" in_root dpkg-query -S '*/iconengines/libqsvgicon.so' || return 1
    if [ "$suite" = "$reproduce" ]; then
        src=/home/builder/two/elsewhere/velnari
        step "$suite" "second clone, in another folder" clone "$dir$src" || return 1
        step "$suite" "second dpkg-buildpackage (nocheck)" \
            as_builder env DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc || return 1
        mv "$dir/home/builder/two/elsewhere"/*.*deb "$dir/home/builder/two/"
        step "$suite" "same bytes" compare_builds || return 1
    fi
    grep -E '^(N|I|W|E|O): |^velnari.*deb: every folder|: identical, sha256|^[a-z-]+ +(PASS|FAIL|SKIP)|libqsvgicon' \
        "$base/$suite.log" | sed "s/^/$suite: /" || true
    step "$suite" "remove the system" "$system" remove "$dir"
}

# The releases side by side: one downloads and installs while the other compiles. Each
# runs in a process group of its own (job control), so that an interrupted run stops it.
set -m
pids=()
for suite in "$@"; do
    (
        start=$SECONDS
        if suite_run "$suite"; then
            echo "debian_packages: $suite: passed in $((SECONDS - start)) s"
        else
            echo "debian_packages: $suite: FAILED after $((SECONDS - start)) s"
            exit 1
        fi
    ) &
    pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
pids=()
exit "$status"
