#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Rebuilds the Qt kit for WebAssembly that the web page is made with, from sources, in a
# fresh Debian 13 system (scripts/debian-system.sh), and packs it as
# OUTPUT-DIR/qt-6.8.2-wasm-singlethread.tar.xz (one folder, qt-6.8.2-wasm/).
#
#   scripts/web-kit.sh OUTPUT-DIR TARBALL-DIR      (root; TARBALL-DIR: ../shared/qt6-sources/)
#
# KIT_JOBS=N builds with N jobs (default: every core); KEEP_WORK=1 keeps the build system.
# Sources (scripts/kit-sources.sh, each pinned by its SHA-256): Debian 13's qt6-base 6.8.2
# source package; the upstream Qt SVG and Qt Charts 6.8.0 release tarballs in TARBALL-DIR;
# libjpeg-turbo 2.1.5 (Debian 12's source package, the same tarball as Debian 13's). Then
# every dist/web/qt-patches/MODULE/*.patch, in name order, with patch -p1 on that module's
# source (qtbase, qtsvg, qtcharts). Built with Debian 13's emscripten against Qt's host
# tools of Debian 13: static, single-threaded, optimised for size, with WebAssembly's own
# exceptions (the list `features`), and without what the program does not use (the list
# `cuts` below). The kit says what it holds in
# share/velnari-kit.txt: its revision, each patch and each option of the list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: web-kit.sh OUTPUT-DIR TARBALL-DIR}
tarballs=${2:?usage: web-kit.sh OUTPUT-DIR TARBALL-DIR}
name=qt-6.8.2-wasm
pack=qt-6.8.2-wasm-singlethread
# Raised with each change of what the kit holds; checks that need a newer kit read it.
revision=3
jobs=${KIT_JOBS:-$(nproc)}

# Qt features the program's build follows. WebAssembly's own exceptions
# (-fwasm-exceptions, which Qt's targets pass on to the program's code too, and with them
# WebAssembly's own setjmp): emscripten's exceptions in JavaScript go through a JavaScript
# wrapper (invoke_*) round each call that may throw, some 9 % of the program's start under
# the profiler (README: "The program's own start, profiled").
features=(-DFEATURE_wasm_exceptions=ON)

# What Velnari does not use, left out of Qt (README: "The Qt kit, and how it is made",
# which gives what each saves). Kept on purpose: style sheets and their CSS parser (the
# set-up panel's look), the date editor with the calendar widget and table view it needs,
# the PDF writer (printing), the input dialog (the save box's choice), the HTML parser
# and regular expressions (Qt Charts sets its axis labels as HTML and reads their format
# with one), gestures and kinetic scrolling (a finger scrolls the list and Help through
# QScroller), accessibility, drag and drop, tablet events.
cuts=(
  # Calendars other than the Gregorian, and their month names in every language.
  -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  # The MIME database (nothing asks it: the icons are named by their suffix).
  -DFEATURE_mimetype=OFF
  # OpenGL: the page draws into 2D canvases (qtbase patch 0101 builds the platform plugin
  # without it); this also leaves out QRhi's GLES backend and WebGL in the glue.
  -DINPUT_opengl=no -DFEATURE_opengles2=OFF -DFEATURE_opengl=OFF
  # Rich-text formats never read or written (Markdown, ODF), animated images, and the
  # BMP, PPM and XBM image formats.
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  # Dialogs and widgets the program never makes, which Qt's styles and dialogs still
  # reach through qobject_cast (each brings its whole class).
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF -DFEATURE_wizard=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_toolbox=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_splashscreen=OFF -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_listwidget=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_whatsthis=OFF
  # Views and helpers only those widgets and dialogs used: the tree view, completion, the
  # file system model, tab bars.
  -DFEATURE_treeview=OFF -DFEATURE_completer=OFF -DFEATURE_fscompleter=OFF
  -DFEATURE_filesystemmodel=OFF -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF
  # Of the common style's images only the tool bar's extension arrows (shown when the tool
  # bar is too narrow) and Fusion's group box frame (qtbase patch 0102).
  "-DQT_STYLE_IMAGES=toolbar-ext-|fusion_groupbox"
  # Font formats the program's fonts (TrueType and CFF outlines, no Apple tables) never
  # need, and HarfBuzz's own font functions, which Qt replaces (qtbase patch 0103).
  -DQT_FREETYPE_OUTLINE_FONTS_ONLY=ON "-DQT_HARFBUZZ_DEFINES=HB_NO_AAT;HB_NO_OT_FONT"
)
[ "$(id -u)" -eq 0 ] || { echo "web-kit.sh: needs root" >&2; exit 2; }
mkdir -p "$out"; out=$(cd "$out" && pwd)

. "$root/scripts/kit-recipe.sh"

started=$SECONDS
kit_system webkit build-essential cmake ninja-build dpkg-dev xz-utils perl python3 \
  emscripten nodejs qt6-base-dev qt6-base-dev-tools qt6-base-private-dev

mkdir -p "$sys/kit/qt-patches"
cp -r "$root/dist/web/qt-patches/." "$sys/kit/qt-patches/"
system run "$sys" -- bash -euxo pipefail -c '
P=/opt/$1; revision=$2; jobs=$3; shift 3
host="-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
em=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emcc --version | head -n 1
bash /kit/kit-sources.sh
cd /build
# Debian turns the automatic linking of plugins off, which suits its shared Qt; a static
# Qt without it links a program with no platform plugin at all.
patch -R -p1 -d qtbase-src <qtbase-src/debian/patches/enable_skip_plugins.patch
# The kit'"'"'s own patches, module by module in name order; a patch that does not apply
# stops the recipe.
mkdir -p $P/share
marker=$P/share/velnari-kit.txt
printf "%s\n" "# Velnari'"'"'s Qt kit for WebAssembly, made by scripts/web-kit.sh" "revision $revision" >$marker
for m in qtbase qtsvg qtcharts; do
  for p in $(LC_ALL=C ls /kit/qt-patches/$m/*.patch 2>/dev/null); do
    patch -p1 --forward --no-backup-if-mismatch -d $m-src <$p
    mkdir -p $P/share/velnari-kit-patches/$m
    cp $p $P/share/velnari-kit-patches/$m/
    echo "patch $m/$(basename $p)" >>$marker
  done
done
for o in "$@"; do echo "option $o" >>$marker; done

# Qt finds emscripten only through an emsdk layout named by $EMSDK; Debian has none, so
# the kit carries a small one that points at Debian'"'"'s emscripten.
mkdir -p $P/emsdk/upstream
ln -sfn /usr/share/emscripten $P/emsdk/upstream/emscripten
printf "%s\n" "# emsdk-style pointer for Qt'"'"'s CMake files: Debian'"'"'s emscripten lives in /usr/share/emscripten" \
  "EMSCRIPTEN_ROOT = '"'"'/upstream/emscripten'"'"'" >$P/emsdk/.emscripten
export EMSDK=$P/emsdk

cmake -S qtbase-src -B b-base -G Ninja -DCMAKE_TOOLCHAIN_FILE=$em \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_INSTALL_PREFIX=$P -DCMAKE_BUILD_TYPE=Release $host \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_optimize_size=ON -DFEATURE_thread=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF "$@"
ninja -j $jobs -C b-base
ninja -C b-base install
for m in qtsvg qtcharts; do
  $P/bin/qt-cmake -S $m-src -B b-$m -G Ninja -DCMAKE_INSTALL_PREFIX=$P \
    -DCMAKE_BUILD_TYPE=Release $host -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  ninja -j $jobs -C b-$m
  ninja -C b-$m install
done
# libjpeg, static, for the program'"'"'s own JPEG decoder.
emcmake cmake -S jpeg-src -B b-jpeg -G Ninja -DCMAKE_INSTALL_PREFIX=$P \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE=-Os -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_DOCDIR=$P/doc/libjpeg-turbo \
  -DCMAKE_INSTALL_MANDIR=$P/share/man
ninja -j $jobs -C b-jpeg
ninja -C b-jpeg install
rm -rf $P/bin/cjpeg* $P/bin/djpeg* $P/bin/jpegtran* $P/bin/rdjpgcom* $P/bin/wrjpgcom* $P/bin/tjbench* $P/share/man
mkdir -p $P/licenses/qtbase $P/licenses/qtsvg $P/licenses/qtcharts $P/licenses/libjpeg-turbo
cp -r qtbase-src/LICENSES/. $P/licenses/qtbase/; cp qtbase-src/debian/copyright $P/licenses/qtbase/debian-copyright
cp -r qtsvg-src/LICENSES/. $P/licenses/qtsvg/; cp -r qtcharts-src/LICENSES/. $P/licenses/qtcharts/
cp jpeg-src/LICENSE.md jpeg-src/README.ijg $P/licenses/libjpeg-turbo/
cp jpeg-src/debian/copyright $P/licenses/libjpeg-turbo/debian-copyright
' _ "$name" "$revision" "$jobs" "${features[@]}" "${cuts[@]}"

kit_pack "$name" "$pack"
echo "web-kit.sh: $out/$pack.tar.xz in $(( (SECONDS - started) / 60 )) min"
