#!/usr/bin/env bash
# Every C++ source of the checkout is laid out as .clang-format says (Debian's clang-format).
# Prints the places that are not, and exits 1 if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh clang-format >/dev/null
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run -Werror "${files[@]}"
echo "format check: ${#files[@]} files follow .clang-format"
