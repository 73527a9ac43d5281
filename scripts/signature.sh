#!/usr/bin/env bash
# The method's signature: the backtest figures of the fixed generated season named on the first
# line of tests/signature/signature.txt (the test "signature" checks them in every build).
#   scripts/signature.sh [BUILD]            prints them (BUILD defaults to build/)
#   scripts/signature.sh --update [BUILD]   writes them into tests/signature/signature.txt
# A change of the method that moves the figures is committed together with the updated file.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=print
if [[ ${1:-} == --update ]]; then
  mode=update
  shift
fi
build=${1:-build}
cmake --build "$build" --target perumoa-cli perumoa-racegen >/dev/null
cmake -DRACEGEN="$build/tools/racegen/perumoa-racegen" -DCLI="$build/cli/perumoa-cli" \
  -DSIGNATURE=tests/signature/signature.txt -DMODE="$mode" -P tests/signature/Signature.cmake
