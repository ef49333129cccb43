#!/usr/bin/env bash
# Lists the C++ files of the tree that clang-format would change (the house style of
# .clang-format and CODING.md) and fails when there are any. Exit status 77 (skipped)
# without clang-format. Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is not installed (./run test installs it)"; exit 77; }

if git rev-parse --show-toplevel >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

mapfile -t differ < <(clang-format --dry-run --ferror-limit=1 "${files[@]}" 2>&1 |
                      grep -oE '^[^: ]+\.(cpp|h):' | tr -d : | sort -u)
if [ ${#differ[@]} -gt 0 ]; then
  echo "${#differ[@]} of ${#files[@]} files differ from the house style; clang-format -i them:"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "${#files[@]} files in the house style"
