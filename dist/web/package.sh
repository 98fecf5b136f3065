#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Puts the web page together from a web build: what a static web server serves.
#
#   package.sh SOURCE-TREE BUILD-DIR KIT OUT-DIR
#
# OUT-DIR gets index.html and its script, velnari.js, velnari.wasm, Qt's qtloader.js, the
# icon, and licenses/ (Velnari's GPL, Qt's, and the fonts'); the page, the scripts and the
# program also compressed beside themselves (.br, .gz) for servers that send those as they
# are. Runs in the build system (brotli, gzip).
set -euo pipefail
src=$1 build=$2 kit=$3 out=$4
rm -rf "$out"
mkdir -p "$out/licenses"
cp "$src/dist/web/index.html" "$src/dist/web/velnari-page.js" "$out/"
cp "$build/src/velnari.js" "$build/src/velnari.wasm" "$build/src/qtloader.js" "$out/"
cp "$src/dist/icons/example.velnari.Velnari.svg" "$out/velnari.svg"
cp "$src/dist/icons/velnari-32.png" "$out/velnari-32.png"

# Licences: the program's, Qt's (static in the .wasm), and those of the fonts it carries.
cp "$src/LICENSE" "$out/licenses/Velnari-GPL-3.0.txt"
for module in qtbase qtsvg qtcharts; do
  mkdir -p "$out/licenses/$module"
  cp -r "$kit/licenses/$module/." "$out/licenses/$module/"
done
mkdir -p "$out/licenses/fonts"
cp /usr/share/doc/fonts-noto-cjk/copyright "$out/licenses/fonts/fonts-noto-cjk.copyright"
cp /usr/share/doc/fonts-arphic-ukai/copyright "$out/licenses/fonts/fonts-arphic-ukai.copyright"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/licenses/fonts/fonts-dejavu-core.copyright"
cat >"$out/licenses/README.txt" <<'TEXT'
Velnari测试 in the browser

velnari.wasm holds Velnari (GPL-3.0-or-later, Velnari-GPL-3.0.txt) linked with Qt 6.8
(qtbase, qtsvg, qtcharts: LGPL-3.0-only or GPL, see their folders; their sources are Debian
13's qt6-base source package and the Qt SVG and Qt Charts 6.8.0 release tarballs), and these
fonts, cut down to the characters the program shows:
  Noto Serif CJK SC, Noto Sans CJK SC  SIL Open Font License 1.1 (fonts/fonts-noto-cjk.copyright)
  AR PL UKai CN                        Arphic Public License (fonts/fonts-arphic-ukai.copyright)
  DejaVu Serif                         Bitstream Vera / DejaVu licence (fonts/fonts-dejavu-core.copyright)
Qt's own DejaVu Sans and DejaVu Sans Mono come with Qt.
TEXT

# Compressed copies beside the originals, with the originals' times.
for file in index.html velnari-page.js velnari.js velnari.wasm qtloader.js velnari.svg; do
  brotli --best --keep --force "$out/$file"
  gzip -9 --keep --force --no-name "$out/$file"
  touch -r "$out/$file" "$out/$file.br" "$out/$file.gz"
done
echo "$out:"
(cd "$out" && ls -l --time-style=+ index.html* velnari.* qtloader.js* | awk '{ printf "  %-22s %10d\n", $6, $5 }')
