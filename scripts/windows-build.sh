#!/usr/bin/env bash
# Builds the whole tree for Windows (every library, perumoa.exe, perumoa-cli.exe,
# perumoa-racegen.exe and the test programs) in build-windows/, cross-compiled with mingw-w64
# against the static Qt and libraries of windows-qt.sh and windows-deps.sh (built first when this
# machine has not got them yet). Arguments go to the build: e.g. --target perumoa-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PERUMOA_WINDOWS_BUILD:-build-windows}
bash scripts/packages.sh
qt=$(bash scripts/windows-qt.sh | tail -n 1)
deps=$(bash scripts/windows-deps.sh | tail -n 1)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Release at the Linux build's -O2, without debug information: the static exes link faster and
# stay small.
cmake -S . -B "$build" -G Ninja --toolchain "$PWD/windows/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_PREFIX_PATH="$qt;$deps" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" "$@"
