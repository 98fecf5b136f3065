#!/usr/bin/env bash
# Builds the Debian package, checks what it declares and holds, and starts the unpacked
# program on a virtual display.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/velnari_*.deb)

info=$(dpkg-deb -I "$deb")
for dep in libqt6widgets6 libqt6charts6 qt6-qpa-plugins libjpeg62-turbo fonts-noto-cjk fonts-arphic-ukai; do
  grep -q "Depends:.*$dep" <<<"$info" || { echo "missing dependency $dep"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/velnari \
         usr/share/applications/example.velnari.Velnari.desktop \
         usr/share/metainfo/example.velnari.Velnari.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/example.velnari.Velnari.svg \
         usr/share/icons/hicolor/48x48/apps/example.velnari.Velnari.png; do
  [ -e "$work/root/$f" ] || { echo "package lacks $f"; exit 1; }
done

# The program must still be running after a few seconds (it waits at its greeting).
status=0
timeout 4 xvfb-run -a "$work/root/usr/bin/velnari" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "the unpacked program ended early with status $status"; cat "$work/run.log"; exit 1
fi
echo "package ok: $(basename "$deb")"
