#!/usr/bin/env bash
# simdjson and libxml2 for Windows, static, cross-built with mingw-w64 from Debian's own source
# packages, once per machine; and SQLite's header of the version Qt's SQLite driver carries (the
# record reads through that driver's own SQLite). Prints the install prefix on its last line.
#
# The result is kept in $PERUMOA_CACHE (default ~/.cache/perumoa) under a name made of the source
# packages' checksums, the toolchain file and this script, so a change of any builds anew and an
# unchanged machine builds nothing. libxml2 is the HTML parser and XPath alone: no iconv (none is
# packaged for mingw-w64; the pages reach it already decoded), no zlib, lzma, network or Python.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
source "$here/scripts/windows-sources.sh"

simdjson_dsc=$(fetch_source simdjson)
libxml2_dsc=$(fetch_source libxml2)
sqlite_dsc=$(fetch_source sqlite3)
key=$(cat "$simdjson_dsc" "$libxml2_dsc" "$sqlite_dsc" "$here/windows/mingw-w64.cmake" "$0" |
  sha256sum | cut -c1-16)
prefix=$cache/deps-windows-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
work=$cache/deps-work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
build() { # source folder, build folder, options... → built and installed into the prefix
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja --toolchain "$here/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${launcher[@]}" "$@" >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
}

dpkg-source --no-check -x "$simdjson_dsc" "$work/simdjson" >&2
build "$work/simdjson" "$work/simdjson-build" -DSIMDJSON_DEVELOPER_MODE=OFF

dpkg-source --no-check -x "$libxml2_dsc" "$work/libxml2" >&2
libxml2_options=()
for feature in C14N CATALOG DEBUG DOCB FTP HTTP ICONV ICU LEGACY LZMA MODULES PROGRAMS PYTHON \
  SCHEMAS SCHEMATRON TESTS VALID XINCLUDE XPTR ZLIB; do
  libxml2_options+=("-DLIBXML2_WITH_$feature=OFF")
done
build "$work/libxml2" "$work/libxml2-build" "${libxml2_options[@]}"

# The SQLite header (the amalgamation's, made from the sources as Qt's script makes sqlite3.c).
dpkg-source --no-check -x "$sqlite_dsc" "$work/sqlite" >&2
(cd "$work/sqlite" && ./configure --disable-tcl >/dev/null && make sqlite3.h >/dev/null)
cp "$work/sqlite/sqlite3.h" "$prefix/include/"

rm -rf "$work" "$prefix/share/doc"
touch "$prefix/.complete"
echo "$prefix"
