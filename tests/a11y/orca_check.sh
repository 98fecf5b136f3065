#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The built program with the real Orca screen reader, by keyboard alone: a run from the
# set-up panel with Return, a month step, a burst of year steps at typing pace up to a
# refused one, the result list read line by line, a year step from the list, days of the
# chart. After each step it checks what Orca spoke (Orca's own log, through
# orca-session.sh). In the burst the program keeps quiet until the keys stop, then says
# where they left it once, and Qt never times out waiting for Orca on a key there
# (keyEventError). A failed run is tried once more; a second failure prints what is
# missing and the timeline. Usage: tests/a11y/orca_check.sh [build-dir [output-dir]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
out=${2:-$build/orca-check}
mkdir -p "$out"
# Qt 6.4 gives Orca 100 ms to answer each key. Orca 43 answers a key only after it has
# broken off its speech and handled the events before it, and now and then misses that on
# keys outside the burst: breaking off its own reading of a newly focused control, or
# while it takes in the events of a run. VELNARI_ORCA_KEY_ERRORS lets a known count
# through there; in the burst none is let through.
allowed_key_errors=${VELNARI_ORCA_KEY_ERRORS:-0}

# The dates the steps type, and what Orca spoke after each step.
. "$here/orca-steps.sh"
orca_dates

cat >"$out/scenario.sh" <<EOF
sleep 5
k Return                        # the greeting's 确定
sleep 2
k Tab Tab                       # 开始, 列表, then the mode buttons: 标准
sleep 1.5
k Right                         # 定值
sleep 1.5
k ctrl+n                        # the set-up panel, at person 1's birthday
sleep 1.5
k $(printf '%04d%02d01' "$birth_year" "$next_month" | sed 's/./& /g')
sleep 1.5
mark "STEP run"
k Return
sleep 3
$(steps_after_run ctrl+Prior)
mark "STEP year from the list"
k ctrl+Next
sleep 2
mark "STEP chart"
k shift+Tab
sleep 2
mark "STEP right"
k Right
sleep 1.5
mark "STEP end"
k End
sleep 1.5
mark "STEP back to the panel"
k ctrl+n
sleep 1.5
mark "STEP escape"
k Escape
sleep 1.5
EOF

# What Orca speaks after each step: a regular expression on its speech lines. Orca 43
# presents the announcements of Qt 6.4 as notifications, Orca 48 those of Qt 6.8 as they
# are; on Qt 6.8 the chart's day comes as its new description, after the tested period.
n='(notification )?'
checks=(
  "run|$n测试：${year}年${month}月\\\\n您出生了${age}天\\\\n(1:[0-9-]+综合1=-?[0-9]+|以下没有符合条件的数据)"
  "month|$n测试：${next_year}年${next_month}月"
  "years|$n测试：${birth_year}年${next_month}月"
  "years|$n警告提示：无法退到上一年！"
  "list|测试结果 read only text"
  "list|'1:${birth_year}-${next_month}-[0-9]+综合1=-?[0-9]+"
  "down|' +智力1=-?[0-9]+'"
  "down again|' +体力1=-?[0-9]+'"
  "year from the list|$n测试：$((birth_year + 1))年${next_month}月"
  "chart|节律曲线图 chart"
  "right|$n(测试：[0-9]+年[0-9]+月\\\\n)?$((birth_year + 1))-${next_month}-2\\\\n综合（1）：-?[0-9]+\\\\n智力（1）：-?[0-9]+"
  "end|$n(测试：[0-9]+年[0-9]+月\\\\n)?$((birth_year + 1))-${next_month}-(28|29|30|31)\\\\n综合（1）："
  "back to the panel|被测人一生日 ([0-9/]+ )?spin button"
)

# The times (hh:mm:ss.mmm) at which Qt gave up waiting for Orca on a key, and the span of
# the burst: from its mark to the next step's.
key_error_times() { grep -a keyEventError "$out/app.log" | cut -c1-12 || true; }
burst_span() {
  awk 'index($0, "## STEP ") { if (on) { print substr($1, 1, 12); exit } on = index($0, "## STEP years") > 0; if (on) printf "%s ", substr($1, 1, 12) }' \
      "$out/timeline.txt"
}

attempt() {
  local ran=0
  orca_run_checked "$build/src/velnari" || ran=$?
  [ "$ran" -ne 2 ] || return 1
  read -r burst_from burst_to < <(burst_span)
  key_errors=0 burst_errors=0
  for t in $(key_error_times); do
    key_errors=$((key_errors + 1))
    [[ ! $t < $burst_from && $t < $burst_to ]] && burst_errors=$((burst_errors + 1))
  done
  [ "$burst_errors" -eq 0 ] ||
    missing+=("Qt timed out waiting for Orca on $burst_errors key events in the burst of year steps (keyEventError in app.log)")
  [ $((key_errors - burst_errors)) -le "$allowed_key_errors" ] ||
    missing+=("Qt timed out waiting for Orca on $((key_errors - burst_errors)) key events outside the burst (keyEventError in app.log)")
  [ ${#missing[@]} -eq 0 ]
}

started=$SECONDS
orca_twice orca_check
echo "orca_check: passed, Orca $(orca --version 2>/dev/null | grep -o '[0-9]\+\.[0-9]\+' | head -n 1): ${#checks[@]} spoken lines" \
     "after $(grep -c '## STEP' "$out/timeline.txt") steps, the burst spoken once; $key_errors keyEventError, none in the burst" \
     "(speech through $(sed -n 's/^AudioOutputMethod "\(.*\)"/\1/p' "$out/speechd/speechd.conf"); $((SECONDS - started)) s)"
