#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# Installs the build into a scratch root as `cmake --install` does for a user or for the
# Debian package, checks what lands there, formats the manual pages and starts the
# installed program on a virtual display. The package itself is built and checked by
# tests/dist/debian_packages.sh (.ci/run).
#   tests/dist/install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
root="$work/root"
for f in usr/bin/velnari \
         usr/share/applications/example.velnari.Velnari.desktop \
         usr/share/metainfo/example.velnari.Velnari.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/example.velnari.Velnari.svg \
         usr/share/icons/hicolor/16x16/apps/example.velnari.Velnari.png \
         usr/share/icons/hicolor/256x256/apps/example.velnari.Velnari.png \
         usr/share/man/man1/velnari.1 usr/share/man/zh_CN/man1/velnari.1; do
  [ -e "$root/$f" ] || { echo "the install lacks $f"; cat "$work/install.log"; exit 1; }
done
# Nothing is installed that no one asked for (a stray file would end in the package).
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -v -E \
  '^usr/(bin/velnari|share/(applications|metainfo|icons/hicolor|man/(zh_CN/)?man1)/)' || true)
[ -z "$extra" ] || { echo "unexpected installed files:"; echo "$extra"; exit 1; }

# The manual pages format without a complaint from groff: lintian does not pass on its
# line-breaking warnings, which a Chinese page gets without groff's Chinese rules.
for page in usr/share/man/man1/velnari.1 usr/share/man/zh_CN/man1/velnari.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
done

# The installed program must still be running after a few seconds (it waits at its
# greeting).
status=0
LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 5 xvfb-run -a "$root/usr/bin/velnari" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program ended early with status $status"; cat "$work/run.log"; exit 1
fi
echo "install ok: $(cd "$root" && find . -type f | wc -l) files"
