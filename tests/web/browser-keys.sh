#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Measures which of the desktop program's keys reach the page in Chromium's tab, its app
# window and its full screen, and in Firefox's tab (tests/web/browser-keys.js says how): on
# a plain page that cancels every key, then with the program for the keys browsers keep.
# A measurement for the README (Screen readers), not a check; about ten minutes.
#   xvfb-run -a -s "-screen 0 1280x800x24" tests/web/browser-keys.sh [DIST]
# Needs xdotool and openbox beside the web checks' browsers and packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dist=$(cd "${1:-$root/build-web/dist}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "browser-keys.sh: no display (run it under xvfb-run)" >&2; exit 2; }
plain=$(mktemp -d)
echo '<!doctype html><html><head><meta charset="utf-8"><title>keys</title></head><body><p>keys</p></body></html>' >"$plain/index.html"
openbox >/dev/null 2>&1 & wm=$!
pids=($wm)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$plain"' EXIT
# serve FOLDER VAR: dist/web/serve.py serving FOLDER on a free port; its address in VAR.
# (Not in a command substitution, whose subshell would keep the server's id from `pids`.)
serve() {
  local log url
  log=$(mktemp -p "$plain")
  python3 -u "$root/dist/web/serve.py" "$1" 0 >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$log" | head -1 || true)
    [ -n "$url" ] && { printf -v "$2" '%s' "$url"; return; }
    sleep 0.1
  done
  echo "browser-keys.sh: serve.py did not start: $(cat "$log")" >&2
  exit 1
}
serve "$plain" plain_url
serve "$dist" site_url
keys=(ctrl+n ctrl+Prior ctrl+Next ctrl+q ctrl+l ctrl+s ctrl+shift+s ctrl+shift+c ctrl+p ctrl+c ctrl+a F1 Prior Next
      Home End Up Down Left Right Tab shift+Tab Return Escape space alt+n alt+Prior alt+Next alt+q)
for mode in chromium-tab chromium-app chromium-fullscreen firefox-tab; do
  TMPDIR=$plain node "$here/browser-keys.js" "$mode" "$plain_url" "${keys[@]}"
  TMPDIR=$plain node "$here/browser-keys.js" "$mode" "$site_url" --program ctrl+n alt+n ctrl+Prior alt+Prior ctrl+Next alt+Next ctrl+q alt+q
done
