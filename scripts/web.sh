#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Builds Velnari for the web (Qt for WebAssembly) and leaves in build-web/dist/ a folder
# that any static web server can serve: index.html, velnari.js, velnari.wasm, qtloader.js,
# the icon, the fonts' licences, and each of the big files compressed beside it (.br, .gz).
# As root or a user with sudo, on Debian 12 or 13.
#
#   scripts/web.sh            build
#   VELNARI_WEB_PROFILING=1 scripts/web.sh
#                             build with the functions' names kept, for
#                             tests/web/profile-startup.js
#   scripts/web.sh serve [PORT]
#                             serve build-web/dist/ on 127.0.0.1 (default port 8080)
#   scripts/web.sh bench      build, and a bare Qt window with the same kit (build-web/bare/),
#                             then time both pages' start in headless Chromium, as it runs
#                             and then slowed as a phone on a mobile line (first and repeat
#                             visits)
#
# The Qt kit for WebAssembly is taken from ../shared/wasm-kit/ (or VELNARI_WEB_KIT=PACK),
# checked against the sums pinned below (the first kit, and the kits that scripts/web-kit.sh
# built; VELNARI_WEB_KIT_SHA256=SUM accepts one more, for a kit just rebuilt) and
# unpacked once into /var/cache/velnari/. What the kit says of itself
# (share/velnari-kit.txt; the first kit has none) is copied to build-web/kit.txt, where
# the checks that need a newer kit read it. The program
# is built in a Debian 13 system kept in /var/cache/velnari/ (made with
# scripts/debian-system.sh the first time), with Debian 13's emscripten, which the kit was
# built with.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web

if [ "${1:-}" = serve ]; then
  exec python3 "$root/dist/web/serve.py" "$out/dist" "${2:-8080}"
fi
case ${1:-build} in
  build|bench) ;;
  *) echo "usage: web.sh [build | serve [PORT] | bench]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  exec sudo VELNARI_WEB_KIT="${VELNARI_WEB_KIT:-}" VELNARI_WEB_KIT_SHA256="${VELNARI_WEB_KIT_SHA256:-}" \
    VELNARI_WEB_PROFILING="${VELNARI_WEB_PROFILING:-}" "$0" "$@"
fi

kit_name=qt-6.8.2-wasm
# The first kit (../shared/wasm-kit/, revision 1), the recipe's first (revision 2), and the
# one web-kit.sh builds now (revision 3, with WebAssembly's own exceptions).
kit_sha256="0f6cfbe95915b727c5b500641e7dc8b977a2f4df4547931b1f86717d3a667941
            c2670a72fadd24de49e68c9b42d1f04abe86168ff1ccdf4554cafcda766774d8
            c5003b1ce4ee69bf95a7a2049610e885afe8a4fa065c5f58b6d435bde6a97b53 ${VELNARI_WEB_KIT_SHA256:-}"
kit_pack=${VELNARI_WEB_KIT:-$root/../shared/wasm-kit/qt-6.8.2-wasm-singlethread.tar.xz}
# What the build system holds; a change of the list makes a new system. The fonts are cut
# down to the program's characters, and Qt's Chinese for its standard buttons and menus
# is cut down to what the program shows (lconvert, lrelease); the installed app's icons are
# drawn from the program's (rsvg-convert).
build_packages=(cmake ninja-build emscripten nodejs qt6-base-dev qt6-base-dev-tools
                qt6-base-private-dev qt6-l10n-tools qt6-translations-l10n python3 python3-fonttools
                fonts-noto-cjk fonts-arphic-ukai fonts-dejavu-core brotli librsvg2-bin zopfli)

. "$root/scripts/kit-cache.sh"

prepare_build WebAssembly --web web "it comes from ../shared/wasm-kit/, or scripts/web-kit.sh builds one"
inside() { "$root/scripts/debian-system.sh" run "$sys" --bind "$root" --bind "$kit" -- env EMSDK="$kit/emsdk" \
             EM_CLOSURE_COMPILER="$out/closure/node_modules/.bin/google-closure-compiler" "$@"; }

# What the kit holds, for the checks that need a newer one. A build made with another kit
# starts afresh (CMake keeps the kit's toolchain file in its cache).
mkdir -p "$out"
if [ "$(cat "$out/kit-path" 2>/dev/null)" != "$kit" ]; then
  rm -rf "$out/build" "$out/bare-build"
  echo "$kit" >"$out/kit-path"
fi
if [ -f "$kit/share/velnari-kit.txt" ]; then
  cp "$kit/share/velnari-kit.txt" "$out/kit.txt"
else
  printf '%s\n' "# Velnari's first Qt kit for WebAssembly (../shared/wasm-kit/)" "revision 1" >"$out/kit.txt"
fi
grep '^revision' "$out/kit.txt"

# The closure compiler for emscripten's --closure 1, which shortens the glue (velnari.js):
# the npm registry's, pinned in dist/web/closure/package-lock.json (its own executable
# for Linux comes in the package), set up once in build-web/closure/.
step "The closure compiler"
closure=$out/closure
if ! cmp -s "$root/dist/web/closure/package-lock.json" "$closure/package-lock.json" ||
   [ ! -x "$closure/node_modules/.bin/google-closure-compiler" ]; then
  command -v npm >/dev/null || die "npm is missing (scripts/setup.sh --web installs it)"
  rm -rf "$closure"; mkdir -p "$closure"
  cp "$root/dist/web/closure/package.json" "$root/dist/web/closure/package-lock.json" "$closure/"
  (cd "$closure" && timeout 300 npm ci --no-audit --no-fund --loglevel=error) || die "npm ci of the closure compiler failed"
fi
"$closure/node_modules/.bin/google-closure-compiler" --version | grep Version

step "Building velnari.wasm"
mkdir -p "$out"
inside "$kit/bin/qt-cmake" -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DBUILD_TESTING=OFF -DVELNARI_WEB_PROFILING="${VELNARI_WEB_PROFILING:-OFF}" -DJPEG_INCLUDE_DIR="$kit/include" -DJPEG_LIBRARY="$kit/lib/libjpeg.a" >/dev/null
inside cmake --build "$out/build"

step "The page"
inside "$root/dist/web/package.sh" "$root" "$out/build" "$kit" "$out/dist"

if [ "${1:-}" = bench ]; then
  step "A bare Qt window with the same kit"
  inside "$kit/bin/qt-cmake" -S "$root/tests/web/bare" -B "$out/bare-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
  inside cmake --build "$out/bare-build"
  rm -rf "$out/bare"; mkdir -p "$out/bare"
  cp "$out/bare-build/bare.js" "$out/bare-build/bare.wasm" "$out/bare-build/qtloader.js" \
     "$out/dist/velnari.svg" "$out/dist/velnari-32.png" "$out/bare/"
  # The same page and loader, starting the bare window instead.
  sed 's/velnari\.js/bare.js/' "$root/dist/web/index.html" >"$out/bare/index.html"
  sed 's/velnari_entry/bare_entry/g; s/velnari\.wasm/bare.wasm/g' "$root/dist/web/velnari-page.js" \
    >"$out/bare/velnari-page.js"
  inside bash -c 'cd "$1" && for f in index.html velnari-page.js bare.js bare.wasm qtloader.js; do
                    brotli --best --keep --force "$f"; gzip -9 --keep --force --no-name "$f"; done' _ "$out/bare"
  step "Start-up: the page against the bare window"
  (cd "$root/tests/web" && { [ -f node_modules/playwright-core/package.json ] ||
                               npm ci --no-audit --no-fund --loglevel=error; } &&
   node bench-startup.js "$out/dist" "$out/bare" "${VELNARI_BENCH_ROUNDS:-7}" &&
   node bench-startup.js "$out/dist" "$out/bare" "${VELNARI_BENCH_ROUNDS:-5}" --phone)
fi

# The build belongs to whoever asked for it.
if [ -n "${SUDO_UID:-}" ]; then
  chown -R "$SUDO_UID:$SUDO_GID" "$out"
fi
