#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Puts the web page together from a web build: what a static web server serves.
#
#   package.sh SOURCE-TREE BUILD-DIR KIT OUT-DIR
#
# OUT-DIR gets index.html and its script, velnari.js, velnari.wasm, Qt's qtloader.js, the
# icon, the web app manifest with the icon at 192 and 512 px (and a maskable one), the
# service worker and its list of the site's files (files.py), and licenses/ (Velnari's GPL,
# Qt's, and the fonts'); the page, the scripts and the program also compressed beside
# themselves (.br, .gz) for servers that send those as they are. Runs in the build system
# (brotli, gzip, rsvg-convert, zopflipng).
set -euo pipefail
src=$1 build=$2 kit=$3 out=$4
rm -rf "$out"
mkdir -p "$out/licenses"
cp "$src/dist/web/index.html" "$src/dist/web/velnari-page.js" "$out/"
cp "$build/src/velnari.js" "$build/src/velnari.wasm" "$build/src/qtloader.js" "$out/"
cp "$src/dist/icons/example.velnari.Velnari.svg" "$out/velnari.svg"
cp "$src/dist/icons/velnari-32.png" "$out/velnari-32.png"

# The installed app's icons, from the program's own: as it is, and maskable (the picture
# within the middle 70 %, on its own dark blue to the edges, which a launcher may cut to
# any shape).
icon=$src/resources/icons/app.svg
rsvg-convert -w 192 -h 192 -o "$out/velnari-192.png" "$icon"
rsvg-convert -w 512 -h 512 -o "$out/velnari-512.png" "$icon"
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
  echo '<rect width="256" height="256" fill="#1d3557"/><g transform="translate(38.4 38.4) scale(0.7)">'
  sed '1d;$d' "$icon"
  echo '</g></svg>'
} | rsvg-convert -w 512 -h 512 -o "$out/velnari-maskable-512.png"
# The same pixels in fewer bytes: a first visit fetches these too.
for png in velnari-192.png velnari-512.png velnari-maskable-512.png; do
  zopflipng -y -m "$out/$png" "$out/$png.min" >/dev/null
  mv "$out/$png.min" "$out/$png"
done
# Colours of the program's own palette: the window's face and the highlight.
cat >"$out/velnari.webmanifest" <<'JSON'
{
  "name": "Velnari测试",
  "short_name": "Velnari",
  "description": "生物节律测试，全部在您的浏览器中计算，不保存任何数据。",
  "lang": "zh-CN",
  "dir": "ltr",
  "id": "./",
  "start_url": "./",
  "scope": "./",
  "display": "standalone",
  "background_color": "#efefef",
  "theme_color": "#308cc6",
  "icons": [
    { "src": "velnari-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any" },
    { "src": "velnari-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any" },
    { "src": "velnari-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable" },
    { "src": "velnari.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any" }
  ]
}
JSON
cp "$src/dist/web/velnari-worker.js" "$out/"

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

# The list of the site's files for the worker, the build's name, the program's size in the page.
python3 "$src/dist/web/files.py" "$out"

# Compressed copies beside the originals, with the originals' times.
for file in index.html velnari-page.js velnari.js velnari.wasm qtloader.js velnari.svg \
            velnari.webmanifest velnari-worker.js velnari-files.js; do
  brotli --best --keep --force "$out/$file"
  gzip -9 --keep --force --no-name "$out/$file"
  touch -r "$out/$file" "$out/$file.br" "$out/$file.gz"
done
echo "$out:"
(cd "$out" && ls -l --time-style=+ index.html* velnari.* velnari-*.js* qtloader.js* | awk '{ printf "  %-22s %10d\n", $6, $5 }')
