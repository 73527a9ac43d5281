#!/usr/bin/env bash
# Qt base for Windows, static, cross-built with mingw-w64 from Debian's own source package, once per
# machine. Prints the install prefix (for CMAKE_PREFIX_PATH) on its last line.
#
# The result is kept in $PERUMOA_CACHE (default ~/.cache/perumoa) under a name made of the
# source package's checksum, the toolchain file's and Qt's options, so a change of any builds
# anew and an unchanged machine builds nothing. Only what the program needs is built:
# Core, Gui, Widgets, Sql (SQLite, bundled), PrintSupport, Test, the windows and offscreen
# platform plugins; the image, font and text libraries are Qt's bundled copies.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
source "$here/scripts/windows-sources.sh"

# What is built: Qt's options. They, the source package and the toolchain file name the result.
# Precompiled headers: a quarter less compiler time on a new machine (2,450 CPU-s, not 3,320).
# The toolchain's -fno-ipa-ra is in the flags every file and every precompiled header is built
# with, so none goes without it.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON -DBUILD_WITH_PCH=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_pkg_config=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_sql=ON
  -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF
  -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF -DFEATURE_printsupport=ON
  -DFEATURE_widgets=ON -DFEATURE_testlib=ON
)
qt_dsc=$(fetch_source qt6-base)
key=$( (cat "$qt_dsc" "$here/windows/mingw-w64.cmake"; echo "${qt_options[*]}") | sha256sum | cut -c1-16)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
prefix=$cache/qt6-windows-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

# A build that was stopped (the machine's time ran out) goes on where it was: each step leaves a
# mark in the work folder, and ninja resumes the build itself.
work=$cache/work-$key
mkdir -p "$work"
if [[ ! -f $work/.sources ]]; then
  rm -rf "$work/qtbase" "$work/sqlite"
  dpkg-source --no-check -x "$qt_dsc" "$work/qtbase" >&2
  # Debian's tarball has no SQLite amalgamation: make it from Debian's sqlite3 source package.
  sqlite_dsc=$(fetch_source sqlite3)
  dpkg-source --no-check -x "$sqlite_dsc" "$work/sqlite" >&2
  (cd "$work/sqlite" && ./configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
  mkdir -p "$work/qtbase/src/3rdparty/sqlite"
  cp "$work/sqlite/sqlite3.c" "$work/sqlite/sqlite3.h" "$work/qtbase/src/3rdparty/sqlite/"
  touch "$work/.sources"
fi

# The toolchain file goes with the install: a static Qt's CMake files name it by its path.
mkdir -p "$prefix"
cp "$here/windows/mingw-w64.cmake" "$prefix/mingw-w64.cmake"

[[ -f $work/build/build.ninja ]] || cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
  --toolchain "$prefix/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" \
  "${qt_options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
