#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# Counts the instructions of the start-up to the first painted window under callgrind,
# for the program and for the start-up benchmark's two floors (the same first picture
# alone, and the bare window), and prints their ratios. A busy machine does not move
# these counts, so they compare builds where times cannot. Builds the Release tree of
# ./bench (build-bench/) first; needs valgrind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v valgrind >/dev/null || { echo "bench-instructions.sh: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
dir="$root/build-bench"
generator=()
[ -f "$dir/CMakeCache.txt" ] || { command -v ninja >/dev/null && generator=(-G Ninja); }
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)" --target velnari_bench >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/velnari-callgrind.XXXXXX")
trap 'rm -rf "$out"' EXIT
declare -A count
for variant in app floor bare; do
  # From the start of the child's own work (after QApplication), to the end of the first paint.
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    valgrind --tool=callgrind --callgrind-out-file="$out/$variant" --toggle-collect='Bench::StartupChild*' \
    "$dir/tests/bench/velnari_bench" --startup-child "$variant" >/dev/null 2>"$out/$variant.log"
  count[$variant]=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$out/$variant.log")
  printf '%-6s %12s instructions\n' "$variant" "${count[$variant]}"
done
awk -v a="${count[app]}" -v f="${count[floor]}" -v b="${count[bare]}" 'BEGIN {
  printf "program / same first picture alone: %.3fx\nprogram / bare window:              %.3fx\n", a / f, a / b }'
