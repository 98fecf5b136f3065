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
