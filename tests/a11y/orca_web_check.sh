#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The web page with the real Orca screen reader reading a browser, by keyboard alone, as a
# blind user meets it: the greeting heard once as the page starts, 确定 with Return, Tab to the
# mode buttons, 定值, the set-up panel (Alt+N; Ctrl+N is the browser's own), a birthday
# typed, a run with Return, a month step, year steps at typing pace up to a refused one
# (Alt+PgUp; Ctrl+PgUp switches the browser's tabs),
# the result list line by line, the chart's days. The page is served by dist/web/serve.py
# on 127.0.0.1 and opened in Chromium (its accessibility switched on as a screen reader
# asks) or Firefox ESR, on orca-session.sh's private display, session bus and sound
# server. After each step it checks what Orca spoke (Orca's own log). A failed run is
# tried once more; a second failure prints what is missing and the timeline.
#   tests/a11y/orca_web_check.sh [DIST [OUTPUT-DIR [chromium|firefox]]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dist=$(cd "${1:-$root/build-web/dist}" && pwd)
browser=${3:-chromium}
out=${2:-$root/build-web/orca-web-$browser}
mkdir -p "$out"; out=$(cd "$out" && pwd)
[ -f "$dist/index.html" ] || { echo "orca_web_check: no page in $dist (scripts/web.sh builds it)" >&2; exit 1; }

# The page's server, on a port the system picks; it goes whatever happens below.
log=$(mktemp)
python3 -u "$root/dist/web/serve.py" "$dist" 0 >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -f "$log"' EXIT
url=
for _ in $(seq 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$log" | head -1 || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "orca_web_check: serve.py did not start: $(cat "$log")" >&2; exit 1; }

# The browser as orca-session.sh starts a program: in a fresh profile of the run's own, its
# window filling the display.
launcher=$out/browser.sh
case $browser in
  chromium)
    # A Chinese page in an English browser: no offer to translate it.
    cat >"$launcher" <<EOF
#!/bin/sh
rm -rf "$out/profile"; mkdir -p "$out/profile/Default"
echo '{"translate": {"enabled": false}}' >"$out/profile/Default/Preferences"
exec /usr/bin/chromium --no-sandbox --disable-gpu --no-first-run --no-default-browser-check \\
  --disable-background-networking --disable-component-update --disable-features=Translate,TranslateUI --disable-sync --password-store=basic \\
  --force-renderer-accessibility --user-data-dir="$out/profile" --lang=zh-CN \\
  --window-position=0,0 --window-size=1280,800 "$url"
EOF
    ;;
  firefox)
    cat >"$launcher" <<EOF
#!/bin/sh
rm -rf "$out/profile"; mkdir -p "$out/profile"
cat >"$out/profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("accessibility.force_disabled", 0);
PREFS
exec /usr/bin/firefox-esr --no-remote --profile "$out/profile" --width 1280 --height 800 "$url"
EOF
    ;;
  *) echo "orca_web_check: no browser $browser (chromium or firefox)" >&2; exit 2 ;;
esac
chmod +x "$launcher"

# The dates the steps type, and what Orca spoke after each step.
. "$here/orca-steps.sh"
orca_dates

cat >"$out/scenario.sh" <<EOF
mark "STEP greeting"
for i in \$(seq 150); do grep -aq "该测试版" "\$OUT/orca.debug" 2>/dev/null && break; sleep 0.2; done
sleep 2
mark "STEP ok"
k Return
sleep 2
mark "STEP tab"
k Tab
sleep 1.2
mark "STEP tab again"
k Tab
sleep 1.2
mark "STEP right"
k Right
sleep 1.5
mark "STEP panel"
k alt+n
sleep 2
k $(printf '%04d%02d01' "$birth_year" "$next_month" | sed 's/./& /g')
sleep 1.5
mark "STEP run"
k Return
sleep 3
$(steps_after_run alt+Prior)
mark "STEP chart"
k shift+Tab
sleep 2
mark "STEP right day"
k Right
sleep 1.5
EOF

# What Orca speaks after each step: a regular expression on its speech lines.
checks=(
  "greeting|该测试版，有许多错误及不足"
  "greeting|确定"
  "ok|开始"
  "tab|列表"
  "tab again|标准"
  "right|定值"
  "run|测试：${year}年${month}月"
  "run|您出生了${age}天"
  "month|测试：${next_year}年${next_month}月"
  "years|测试：${birth_year}年${next_month}月"
  "years|警告提示：无法退到上一年！"
  "list|测试结果"
  "list|1:${birth_year}-${next_month}-[0-9]+综合1=-?[0-9]+"
  "down|智力1=-?[0-9]+"
  "down again|体力1=-?[0-9]+"
  "chart|节律曲线图"
  "right day|$((birth_year))-${next_month}-2"
)

# The greeting's text is spoken once as the page starts: not also as the focused button's
# description (Chromium read a message box twice, as an alert as it appeared and with
# the focus).
attempt() {
  orca_run_checked "$launcher" || return
  local greetings
  greetings=$(section greeting | grep -c '该测试版，有许多错误及不足' || true)
  [ "$greetings" -eq 1 ] && return 0
  missing+=("as the page started the greeting's text was spoken $greetings times, not once")
  return 1
}

started=$SECONDS
orca_twice "orca_web_check in $browser"
echo "orca_web_check: passed in $browser, Orca $(orca --version 2>/dev/null | grep -o '[0-9]\+\.[0-9]\+' | head -n 1):" \
     "${#checks[@]} spoken lines after $(grep -c '## STEP' "$out/timeline.txt") steps, the burst spoken once ($((SECONDS - started)) s);" \
     "what Orca spoke: $out/speech.txt"
