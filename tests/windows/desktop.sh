#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The Windows package under Wine in a real window, as a Windows user meets it, on a virtual
# display under openbox, in a fresh Wine prefix with the faces of a Chinese Windows
# (tests/windows/wine-prefix.sh); driven by X input and judged on screenshots.
#
#   tests/windows/desktop.sh installer WORK-DIR   at 1280x800: the installer with /S; the
#       installed program from its Start-menu entry shows the greeting, then the main
#       window; the set-up panel, a test run that draws the chart, the save dialog; Ctrl+Q
#       ends it; nothing is left in the registry; the uninstaller removes all it installed.
#   tests/windows/desktop.sh zip WORK-DIR         at 1920x1080 and 150 % (LogPixels 144):
#       the zip unpacked into a folder named with spaces and Chinese characters; the
#       program starts there, draws a test run and writes nothing beside itself.
#
# WORK-DIR is build-windows (its dist/ holds the packages). Screenshots and logs go to
# WORK-DIR/wine/<mode>/. Every wait is bounded; a failure names the step.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:?usage: desktop.sh installer|zip WORK-DIR}
work=$(cd "${2:?usage: desktop.sh installer|zip WORK-DIR}" && pwd)
case $mode in
  installer) size=1280x800 dpi=96 ;;
  zip) size=1920x1080 dpi=144 ;;
  *) echo "desktop.sh: no mode $mode" >&2; exit 2 ;;
esac

# Without a display of our own, run again on a virtual one.
if [ -z "${VELNARI_WINE_DISPLAY:-}" ]; then
  export VELNARI_WINE_DISPLAY=1
  exec timeout --kill-after=10 420 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

shots=$work/wine/$mode
prefix=$shots/prefix
# No Mono or Gecko, and no menu entries on this machine's desktop for the Start menu's.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Whatever an earlier run left running there ends with its prefix.
[ ! -d "$prefix" ] || wineserver -k 2>/dev/null || true
rm -rf "$shots"; mkdir -p "$shots"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/build/CMakeCache.txt")
say() { echo "desktop.sh ($mode): $*"; }

pid=
fail() {
  echo "desktop.sh ($mode): FAILED: $*" >&2
  shot failed || true
  ps -eo pid,stat,etime,args | grep -iE '[w]ine|[.]exe' >"$shots/processes.txt" || true
  echo "desktop.sh ($mode): screenshots and logs in $shots" >&2
  exit 1
}
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
. "$root/tests/e2e/screen.sh"

# Whether the program runs in our prefix (started from its shortcut, it is no child of ours).
running() {
  local p
  for p in $(pgrep -f '[v]elnari\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$prefix" && return 0
  done
  return 1
}
# Visible windows whose title matches, one id a line.
titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
wait_title() {  # pattern [seconds]
  local deadline=$((SECONDS + ${2:-60}))
  until [ -n "$(titled "$1")" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled '$1'"
    running || fail "the program ended before a window titled '$1' showed"
    sleep 0.5
  done
}
wait_gone() {  # pattern
  local deadline=$((SECONDS + 20))
  while [ -n "$(titled "$1")" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window titled '$1' stayed"
    sleep 0.3
  done
}
# Files of the prefix's C: drive, less Windows' own folder and temporary files.
drive_files() {
  (cd "$prefix/drive_c" && find . \( -path ./windows -o -iname temp \) -prune -o -print | sort)
}
# Whether a registry file of the prefix has the key (as Wine writes it, after a flush).
has_key() { wineserver -w; grep -qiF -e "[$2]" -e "[$2\\\\" "$prefix/$1.reg"; }

start_window_manager
"$root/tests/windows/wine-prefix.sh" "$prefix" "$dpi"
say "a fresh prefix at $dpi dpi"

# The program is running (pid set): greeting, then the main window; a test run from the
# set-up panel draws the chart; the save dialog is Qt's, in Chinese. Sets `main`.
use_program() {
  wait_title 'Velnari（' 90
  main=$(titled 'Velnari（' | head -1)
  wait_title '^Velnari测试$' 30
  sleep 1
  shot 01-greeting
  xdotool key Return
  wait_gone '^Velnari测试$'
  sleep 1
  inside "$main"
  say "main window at $X,$Y size ${W}x$H"
  [ "$W" -gt 600 ] && [ "$H" -gt 400 ] || fail "the main window is ${W}x$H"
  shot 02-started
  local plot_x=$((W / 10)) plot_y=$((H / 8)) plot_w=$((W * 8 / 10)) plot_h=$((H * 7 / 10))
  expect_no_colour "red" 02-started "$plot_x" "$plot_y" "$plot_w" "$plot_h" 255 0 0
  xdotool key ctrl+n
  sleep 1.5
  shot 03-setup
  expect_colour "set-up panel" 03-setup 0 0 "$W" "$H" 255 255 225 20000 4
  # Person 1's birthday (the focus is on it) typed in, then Return runs the test.
  xdotool type --delay 80 19850720
  xdotool key Return
  sleep 2
  shot 04-tested
  expect_no_colour "set-up panel" 04-tested 0 $((H / 4)) "$W" $((H / 2)) 255 255 225 4
  local c
  for c in "red 255 0 0 24" "green 0 128 0 24" "teal 0 128 128 24" "fuchsia 255 0 255 40"; do
    set -- $c
    expect_colour "$1 curve" 04-tested "$plot_x" "$plot_y" "$plot_w" "$plot_h" "$2" "$3" "$4" 40 "$5"
  done
}

# The program ends with Ctrl+Q; started by us, with exit code 0.
quit_program() {
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key ctrl+q
  local deadline=$((SECONDS + 20))
  while running; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after Ctrl+Q"
    sleep 0.3
  done
  if [ -n "$pid" ]; then
    wait "$pid" || fail "the program ended with a non-zero exit code"
    pid=
  fi
  say "Ctrl+Q ended the program"
}

if [ "$mode" = installer ]; then
  setup=$work/dist/Velnari-$version-setup.exe
  [ -f "$setup" ] || fail "no installer at $setup"
  before=$(drive_files)
  wine "$setup" /S >"$shots/setup.log" 2>&1 || fail "the silent install failed"
  wineserver -w
  installed=$prefix/drive_c/Program\ Files/Velnari
  link=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Velnari测试.lnk
  uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velnari'
  [ -f "$installed/velnari.exe" ] || fail "no velnari.exe in Program Files"
  [ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
  [ -f "$link" ] || fail "no Start-menu entry"
  has_key system "$uninstall_key" || fail "the uninstaller is not registered"
  grep -A12 -iF "[$uninstall_key]" "$prefix/system.reg" | grep -q '"QuietUninstallString"="\\"C:\\\\Program Files\\\\Velnari\\\\uninstall.exe\\" /S"' ||
    fail "the uninstaller's registration lacks its quiet command"
  say "installed silently: $(cd "$installed" && find . -type f | wc -l) files, Start-menu entry, uninstaller registered"

  # From the Start-menu entry, as a user starts it.
  wine start /unix "$link" >"$shots/program.log" 2>&1 || fail "the Start-menu entry did not start"
  deadline=$((SECONDS + 30))
  until running; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the Start-menu entry started no velnari.exe"
    sleep 0.3
  done
  use_program
  xdotool key ctrl+s
  wait_title '保存' 20
  sleep 1
  shot 05-save-dialog
  xdotool key Escape
  wait_gone '保存'
  quit_program
  for key in 'Software\\QtProject' 'Software\\Velnari'; do
    ! has_key user "$key" || fail "the program left $key in the registry"
  done

  wine "$installed/uninstall.exe" /S >"$shots/uninstall.log" 2>&1 || fail "the silent uninstall failed"
  # The uninstaller runs from a copy of itself and returns at once.
  deadline=$((SECONDS + 60))
  while [ -e "$installed" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program's folder is still there after uninstalling"
    sleep 0.5
  done
  wineserver -w
  [ ! -e "$link" ] || fail "the Start-menu entry is still there"
  ! has_key system "$uninstall_key" || fail "the uninstaller's registration is still there"
  after=$(drive_files)
  [ "$before" = "$after" ] ||
    fail "the uninstall left files behind: $(diff <(echo "$before") <(echo "$after") | grep '^>' | head -5)"
  say "uninstalled: the folder, the Start-menu entry and the registration are gone"
else
  zip=$work/dist/Velnari-$version-windows-x64.zip
  [ -f "$zip" ] || fail "no zip at $zip"
  folder="$shots/我的 程序 (测试)"
  mkdir -p "$folder"
  (cd "$folder" && cmake -E tar xf "$zip")
  exe=$(find "$folder" -name velnari.exe)
  [ -n "$exe" ] || fail "no velnari.exe in the zip"
  before=$(cd "$folder" && find . | sort)
  say "unpacked into $(winepath -w "$(dirname "$exe")" 2>/dev/null)"
  wine "$exe" >"$shots/program.log" 2>&1 & pid=$!
  use_program
  quit_program
  [ "$(cd "$folder" && find . | sort)" = "$before" ] || fail "the program wrote into its folder"
fi
say "passed; screenshots in $shots"
