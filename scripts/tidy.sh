#!/usr/bin/env bash
# Runs clang-tidy-14 (checks in .clang-tidy) over the project's own sources, with the compile
# commands of a configured build folder (default: build). Fails on any finding.
#   scripts/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tidy=${CLANG_TIDY:-clang-tidy-14}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "no $build/compile_commands.json: configure first (cmake --preset default)" >&2
  exit 2
fi
# The program's own sources the build compiles (generated moc and resource files left out). The
# tests and benchmarks are not among them: the tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer, where a fault of theirs fails, and checking them as well would double
# the time (a test file with its test framework costs the checks as much as two of the program's).
# The fuzz targets are built by clang with flags the build does not know. Sources only Windows
# compiles (the Credential Manager store) have no command here and are left out.
mapfile -t files < <(git ls-files '*.cpp' | grep -Ev '^(fuzz|tests|bench)/' |
  while read -r file; do grep -qF "\"$PWD/$file\"" "$build/compile_commands.json" && echo "$file"; done)
# Generated headers (moc, ui, the build facts) must exist before clang-tidy reads the sources.
jobs=${TIDY_JOBS:-$(nproc)}
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet --warnings-as-errors='*' 2> >(grep -v '^[0-9]* warnings\? generated' >&2)
