#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# Every source, header, script, CMake file and manual page of the project starts with the
# licence's SPDX line and the project's copyright line (after a #! line). Lists the files
# that do not and fails.
#   tests/dist/spdx_check.sh [repository root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

spdx='SPDX-License-Identifier: GPL-3.0-or-later'
copyright='Copyright (C) 2001-2026 The Velnari developers'

# The project's files: tracked and new ones in a checkout, everything outside build trees
# otherwise (an unpacked source package).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files --cached --others --exclude-standard; }
else
  # Build trees (ours, and debhelper's obj-* and staging folders) hold generated files.
  files() {
    find . \( -path './build*' -o -path ./.git -o -path './obj-*' -o -path ./debian/.debhelper \
              -o -path ./debian/velnari -o -path ./debian/tmp \) -prune -o -type f -print | sed 's|^\./||'
  }
fi

checked=0 missing=()
while IFS= read -r f; do
  [ -f "$f" ] || continue
  case "$f" in
    *.cpp|*.h|*.cmake|CMakeLists.txt|*/CMakeLists.txt|*.sh|*.1) ;;
    *) [ "$(head -c2 "$f")" = '#!' ] || continue ;;
  esac
  checked=$((checked + 1))
  head=$(head -n 4 "$f")
  if ! grep -qF "$spdx" <<<"$head" || ! grep -qF "$copyright" <<<"$head"; then
    missing+=("$f")
  fi
done < <(files)

[ "$checked" -gt 0 ] || { echo "spdx: no files found under $root"; exit 1; }
if [ ${#missing[@]} -gt 0 ]; then
  echo "spdx: ${#missing[@]} of $checked files lack the SPDX and copyright lines at their head:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "spdx: all $checked files carry the licence and copyright lines"
