#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# Builds the Debian package, checks what it declares and holds, and starts the unpacked
# program on a virtual display.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/velnari_*.deb)

info=$(dpkg-deb -I "$deb")
# Libraries as dpkg-shlibdeps finds them, then what the program loads without linking.
for dep in libc6 libqt6widgets6 libqt6charts6 libjpeg62-turbo \
           qt6-qpa-plugins libqt6svg6 fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming \
           fonts-dejavu-core qt6-translations-l10n libqt6printsupport6 libqt6svg6; do
  grep -Eq "^ Depends:(.*[ ,])?$dep( |,|$)" <<<"$info" || { echo "missing dependency $dep"; exit 1; }
done
grep -Eq "^ Recommends:(.*[ ,])?qt6-wayland( |,|$)" <<<"$info" || { echo "qt6-wayland not recommended"; exit 1; }

# Debian's own checker: any error or warning fails; kept info tags carry an override.
status=0
lintian --fail-on error,warning --display-info --show-overrides "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "lintian reports errors or warnings"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/velnari \
         usr/share/applications/example.velnari.Velnari.desktop \
         usr/share/metainfo/example.velnari.Velnari.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/example.velnari.Velnari.svg \
         usr/share/icons/hicolor/48x48/apps/example.velnari.Velnari.png \
         usr/share/man/man1/velnari.1.gz usr/share/man/zh_CN/man1/velnari.1.gz \
         usr/share/doc/velnari/copyright usr/share/doc/velnari/changelog.gz; do
  [ -e "$work/root/$f" ] || { echo "package lacks $f"; exit 1; }
done

# The manual pages format without a complaint from groff (lintian does not pass on its
# line-breaking warnings, which a Chinese page without groff's Chinese rules gets).
for page in usr/share/man/man1/velnari.1.gz usr/share/man/zh_CN/man1/velnari.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/root/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
done

# The program must still be running after a few seconds (it waits at its greeting).
status=0
timeout 4 xvfb-run -a "$work/root/usr/bin/velnari" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "the unpacked program ended early with status $status"; cat "$work/run.log"; exit 1
fi
echo "package ok: $(basename "$deb")"
