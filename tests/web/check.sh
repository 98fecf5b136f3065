#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Checks the web page in real browsers, as its users meet it: served by dist/web/serve.py
# on a free port of 127.0.0.1 (brotli and gzip as a real server sends them), driven with
# Playwright (tests/web/checks.js says what each check does, faults.js and monkey.js
# what they add), in Chromium and then in Firefox ESR (over WebDriver BiDi); Chromium's
# accessibility tree by keys alone (tests/web/access.js); then on phones and a tablet in
# Chromium's device emulation, by touch alone (tests/web/phone.js, the gestures in
# tests/web/touch-gestures.js, every window and box turned and back in
# tests/web/touch-fit.js, the page as an app in touch-page.js, and monkey.js --touch).
# Screenshots go to build-web/shots/, Firefox's to build-web/shots/firefox/, the phones'
# to build-web/shots/phone-*/, touch-*/ and fit-*/.
#   tests/web/check.sh [DIST]     DIST: the built page (default build-web/dist)
#   VELNARI_WEB_BENCH=1 tests/web/check.sh    also runs the start-up benchmark after
# Needs node with npm (the packages come from package-lock.json into tests/web/node_modules),
# Debian's chromium at /usr/bin/chromium and firefox-esr at /usr/bin/firefox-esr. Ends
# with "N passed, N failed" for each browser; exits non-zero on any failure; stops after
# five minutes a browser at the latest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dist=${1:-build-web/dist}
[[ $dist = /* ]] || dist="$root/$dist"

fail() {
  echo "check.sh: $*" >&2
  echo "0 passed, 1 failed"
  exit 1
}
command -v node >/dev/null || fail "node is missing (apt-get install nodejs npm)"
command -v npm >/dev/null || fail "npm is missing (apt-get install npm)"
command -v python3 >/dev/null || fail "python3 is missing"
chromium=${VELNARI_CHROMIUM:-/usr/bin/chromium}
[ -x "$chromium" ] || fail "no Chromium at $chromium (apt-get install chromium)"
firefox=${VELNARI_FIREFOX:-/usr/bin/firefox-esr}
[ -x "$firefox" ] || fail "no Firefox at $firefox (apt-get install firefox-esr)"
[ -f "$dist/index.html" ] && [ -f "$dist/velnari.wasm" ] || fail "no page in $dist: scripts/web.sh builds it"

# The pinned packages, once.
if [ ! -f "$here/node_modules/playwright-core/package.json" ] || [ ! -f "$here/node_modules/pngjs/package.json" ]; then
  echo "check.sh: npm ci"
  (cd "$here" && timeout 240 npm ci --no-audit --no-fund --loglevel=error) || fail "npm ci failed"
fi

# The server, on a port the system picks; it goes whatever happens below.
log=$(mktemp)
server=
cleanup() {
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$log"
  [ -z "${home:-}" ] || rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
python3 -u "$root/dist/web/serve.py" "$dist" 0 >"$log" 2>&1 &
server=$!
url=
for _ in $(seq 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$log" | head -1 || true)
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ -n "$url" ] || fail "serve.py did not start: $(cat "$log")"
echo "check.sh: $dist at $url"
kit=$(dirname "$dist")/kit.txt
[ -f "$kit" ] && echo "check.sh: the page's Qt kit: $(grep -m1 '^revision' "$kit"), $(grep -c '^patch' "$kit" || true) patches"

export VELNARI_CHROMIUM=$chromium
# Chromium names a download "download" when the locale cannot spell its Chinese name (a
# login without LANG has POSIX): the browsers run in UTF-8 whatever the caller's locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The benchmark first, when asked for, so that the checks' count closes the output. It
# serves its pages itself; a bare Qt window is measured where build-web/bare has one.
if [ "${VELNARI_WEB_BENCH:-}" = 1 ]; then
  bare="$root/build-web/bare"
  [ -f "$bare/index.html" ] || bare=$dist
  (cd "$here" && timeout 600 node bench-startup.js "$dist" "$bare") || echo "check.sh: the benchmark failed" >&2
fi
status=0
checks() {  # BROWSER
  echo "== $1"
  local rc=0
  (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 290 node checks.js "$url" "$dist") || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "check.sh: the checks in $1 took more than five minutes" >&2
    echo "0 passed, 1 failed"
  fi
  [ "$rc" -eq 0 ] || status=$rc
  # The faults a person met by hand, then random input for a few minutes (README: What is
  # checked); in Chromium, each of its detectors is also shown to fire on a fault made on
  # purpose.
  echo "== $1: faults met by hand"
  (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 290 node faults.js "$url") || status=1
  echo "== $1: random input"
  local seconds=${VELNARI_MONKEY_SECONDS:-150}
  [ "$1" = chromium ] || seconds=${VELNARI_MONKEY_FIREFOX_SECONDS:-60}
  (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 $((seconds + 240)) \
     node monkey.js "$dist" --seconds "$seconds" --actions 1500) || status=1
  if [ "$1" = chromium ]; then
    echo "== $1: each detector of the random input on a fault made on purpose"
    (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 290 node monkey.js "$dist" --provoke) || status=1
    # The same by touch on phones and a tablet (device emulation is Chromium's).
    echo "== $1: random input by touch"
    local touch=${VELNARI_MONKEY_TOUCH_SECONDS:-90}
    (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 $((touch + 240)) \
       node monkey.js "$dist" --touch --seconds "$touch" --actions 1000) || status=1
    echo "== $1: each detector of the random input by touch on a fault made on purpose"
    (cd "$here" && VELNARI_BROWSER=$1 timeout --kill-after=10 290 node monkey.js "$dist" --touch --provoke) || status=1
  fi
}
checks chromium
# One more set of checks in Chromium: TITLE SECONDS SCRIPT (run with the page's address
# and its folder), stopped after SECONDS.
chromium_checks() {
  echo "== chromium, $1"
  local rc=0
  (cd "$here" && timeout --kill-after=10 "$2" node "$3" "$url" "$dist") || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "check.sh: $3 took more than $2 s" >&2
    echo "0 passed, 1 failed"
  fi
  [ "$rc" -eq 0 ] || status=$rc
}
# As a screen reader meets the page: Chromium's accessibility tree, by keys alone.
chromium_checks "the accessibility tree, by keyboard" 120 access.js
# Phones and a tablet, by touch alone: Chromium's device emulation; every window and box
# there, turned and back; the chart's and the text views' gestures (swipes, taps, holds,
# pinches); and the page as an app (the date entry, Back, the program's keys).
for touch in phone touch-fit touch-gestures touch-page; do
  chromium_checks "phones and a tablet: $touch.js" 290 "$touch.js"
done
# Firefox keeps its caches and downloads under a home of its own for this run, not the
# user's.
export VELNARI_FIREFOX=$firefox
home=$(mktemp -d)
HOME=$home checks firefox

exit "$status"
