#!/usr/bin/env bash
# The engine's tests on Windows' own C runtime: engine/ and tests/engine cross-compiled with
# mingw-w64 (GoogleTest from Debian's googletest sources) and run under Wine, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S windows -B "$build" -G Ninja --toolchain "$PWD/windows/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" --target engine_tests -j "$(nproc)"

# A Wine prefix of its own, no display, no messages from Wine itself.
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure
wineserver -k 2>/dev/null || true
