#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, where they are missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqt6printsupport6
  libqt6sql6-sqlite libsimdjson-dev libsqlite3-dev
  qtkeychain-qt6-dev
  libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14 clang-tidy-14
  dpkg-dev file lintian desktop-file-utils appstream x11-utils
  g++-mingw-w64-x86-64-posix wine wine64 googletest nsis tcl cmark-gfm
  xvfb xauth openbox fonts-noto-cjk libxcb1-dev
  dbus gnome-keyring libsecret-1-0
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
