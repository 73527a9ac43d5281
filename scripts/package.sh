#!/usr/bin/env bash
# Builds the Debian package of perumoa and checks it: desktop-file-validate, appstreamcli and
# lintian. The package ends up in build-package/package/. Release build, Debian's hardening flags,
# installed under /usr; no tests, benchmarks or fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-package -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPERUMOA_BUILD_TESTS=OFF -DPERUMOA_BUILD_BENCH=OFF -DPERUMOA_BUILD_FUZZ=OFF >/dev/null
cmake --build build-package -j "$(nproc)"
rm -rf build-package/package
(cd build-package && cpack -G DEB)
deb=$(ls build-package/package/perumoa_*.deb)

desktop-file-validate packaging/example.lunarfold.perumoa.desktop
appstreamcli validate --no-net packaging/example.lunarfold.perumoa.metainfo.xml
lintian --fail-on error,warning "$deb"
echo "$deb"
