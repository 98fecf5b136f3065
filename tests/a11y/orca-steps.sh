# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Sourced by orca_check.sh (the program) and orca_web_check.sh (the web page): the dates
# their key steps type, and what Orca spoke after each step. Expects `out` (the output
# folder, whose timeline.txt orca-session.sh writes).

# Dates from today: person 1 was born on the 1st of next month, ten years ago, so that
# the year steps reach the birth month, whose first days pass the value test. Sets year,
# month, next_year, next_month, birth_year, age (in days) and steps (the year steps down
# to the birth year; one more is refused).
orca_dates() {
  read -r year month next_year next_month birth_year age < <(python3 - <<'PY'
import datetime
today = datetime.date.today()
next_year, next_month = (today.year + 1, 1) if today.month == 12 else (today.year, today.month + 1)
birth = datetime.date(today.year - 10, next_month, 1)
print(today.year, today.month, next_year, next_month, birth.year, (today - birth).days)
PY
  )
  steps=$((next_year - birth_year))
}

# The speech lines of one step: from its mark to the next step's.
section() {
  awk -v step="## STEP $1" '
    index($0, "## STEP ") { on = substr($0, index($0, "## STEP ")) == step; next }
    on && /SPEAK:/' "$out/timeline.txt"
}

# Each "step|pattern" of the array `checks` that its step's speech lacks, added to `missing`.
missing_speech() {
  local check step pattern
  for check in "${checks[@]}"; do
    step=${check%%|*} pattern=${check#*|}
    section "$step" | grep -Eq -- "$pattern" || missing+=("after \"$step\": $pattern")
  done
}

# Runs PROGRAM under Orca with the steps of $out/scenario.sh; `missing` gets what the run
# lacks: the speech `checks` asks for, and the period spoken once after the burst of year
# steps (nothing of the program's while the keys come). Returns 2 where the session did
# not run, 1 where something is missing.
orca_run_checked() {
  missing=()
  if ! "$here/orca-session.sh" "$1" "$out" "$out/scenario.sh" >/dev/null 2>"$out/session.err" ||
     [ ! -s "$out/timeline.txt" ]; then
    missing+=("the Orca session did not run: $(tr '\n' ' ' <"$out/session.err")")
    return 2
  fi
  missing_speech
  local periods
  periods=$(section years | grep -c '测试：' || true)
  [ "$periods" -eq 1 ] || missing+=("in the burst of year steps a period was spoken $periods times, not once")
  [ ${#missing[@]} -eq 0 ] || return 1
}

# The function `attempt`, and once more where it fails (the first run's files kept in
# $out/first-run/); a second failure prints what is missing and the timeline, and ends
# the check. NAME starts each line.
orca_twice() {
  attempt && return 0
  echo "$1: first run failed (${missing[0]}); trying once more" >&2
  rm -rf "$out/first-run"; mkdir "$out/first-run"
  cp "$out"/*.txt "$out"/*.log "$out"/*.out "$out/orca.debug" "$out/first-run/" 2>/dev/null || true
  attempt && return 0
  echo "$1: FAILED: Orca did not speak what each step should give:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  if [ -s "$out/timeline.txt" ]; then
    echo "--- timeline ($out/timeline.txt; Orca's log: $out/orca.debug) ---" >&2
    cat "$out/timeline.txt" >&2
  fi
  exit 1
}

# The steps after a run that both checks take, as scenario lines: a month step, year steps
# with KEY at typing pace down to a refused one, the list by Ctrl+L and two lines down.
steps_after_run() {
  cat <<STEPS
mark "STEP month"
k Next
sleep 2
mark "STEP years"
k $(for _ in $(seq $((steps + 1))); do printf '%s ' "$1"; done)
sleep 4
mark "STEP list"
k ctrl+l
sleep 2
mark "STEP down"
k Down
sleep 1.5
mark "STEP down again"
k Down
sleep 1.5
STEPS
}
