#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once normally, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Windows run headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Style and faults held by tools: the layout of .clang-format and the checks of .clang-tidy
# (on the default build's compile commands).
bash scripts/format.sh --check
bash scripts/tidy.sh build
