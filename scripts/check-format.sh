#!/usr/bin/env bash
# Fails when clang-format (with the root .clang-format) would change any C++
# file the repository tracks, and names the files. `scripts/check-format.sh
# --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One run over every file; each place it would change is reported as
# "file:line:col: error: code should be clang-formatted".
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
  echo "clang-format would change these files (run scripts/check-format.sh --fix):" >&2
  grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2 \
    || echo "$report" >&2
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
