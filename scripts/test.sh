#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, once, under AddressSanitizer and
# UndefinedBehaviorSanitizer (windows run headless). Also the program built for Windows (its Qt and
# libraries once per machine), its test suite, zip and installer under Wine, and the Debian package:
# the optimized build, built, installed, used and removed.
#   scripts/test.sh           everything, as CI runs it
#   scripts/test.sh --linux   the quick loop between commits: the sanitize build, its tests, the
#                             format check and clang-tidy (no Windows tree, no Debian package)
set -euo pipefail
cd "$(dirname "$0")/.."
linux_only=false
case ${1:-} in
  --linux) linux_only=true ;;
  "") ;;
  *)
    echo "usage: scripts/test.sh [--linux]" >&2
    exit 2
    ;;
esac
bash scripts/packages.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# ccache (when there) keys objects by paths below the clone, so a new clone of the same tree hits.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

# One build of everything for the tests: the sanitizers find what a plain build would let pass, and
# a second Linux build of the same tree would double the time of a run on a new machine. The
# optimized build is the Debian package's, below.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

if $linux_only; then
  bash scripts/format.sh --check
  bash scripts/tidy.sh build-sanitize
  exit 0
fi

# The whole program for Windows (mingw-w64): built, packaged, installed and tested under Wine; its
# forecast is compared with this build's perumoa-cli.
PERUMOA_LINUX_CLI=build-sanitize/cli/perumoa-cli bash scripts/windows-tests.sh

# The Debian package: built and checked, then installed, used and removed (as root only).
bash scripts/package.sh
if [[ $(id -u) -eq 0 ]]; then
  bash scripts/install-check.sh
else
  echo "Not root: the package is not installed and removed here."
fi

# Style and faults held by tools: the layout of .clang-format and the checks of .clang-tidy
# (on the test build's compile commands).
bash scripts/format.sh --check
bash scripts/tidy.sh build-sanitize
