#!/usr/bin/env bash
# Lays out every C++ source of the repository by .clang-format, with Debian's clang-format-14.
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; list the files that differ and fail if any does (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format-14}
mapfile -t files < <(git ls-files '*.cpp' '*.h')

if [[ ${1:-} == --check ]]; then
  status=0
  for file in "${files[@]}"; do
    if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
      echo "not formatted: $file" >&2
      status=1
    fi
  done
  ((status == 0)) || echo "run scripts/format.sh to lay them out" >&2
  exit "$status"
fi
"$formatter" --style=file -i "${files[@]}"
