#!/usr/bin/env bash
# Installs the package that scripts/package.sh made with apt-get, uses both programs from their
# installed places and removes the package again. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls "$PWD"/build-package/package/perumoa_*.deb)
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
trap 'apt-get purge -y -qq perumoa >/dev/null' EXIT

# The command line from the PATH, on the example the package ships.
[[ $(command -v perumoa-cli) == /usr/bin/perumoa-cli ]]
perumoa-cli forecast /usr/share/doc/perumoa/examples/example-race.json | grep -q '◎'
perumoa-cli forecast examples/example-race.json >/dev/null

# The program from its installed path, headless, until its first window is on the screen.
home=$(mktemp -d)
HOME=$home QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  /usr/bin/perumoa & pid=$!
  for _ in $(seq 60); do
    if xwininfo -root -tree | grep -q "\"perumoa\""; then shown=1; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  [[ ${shown:-} == 1 ]] || { echo "perumoa showed no window" >&2; exit 1; }'
# Installed, it keeps no settings beside itself.
[[ ! -e /usr/bin/dezezuv.ini ]]
rm -rf "$home"

apt-get purge -y -qq perumoa >/dev/null
trap - EXIT
[[ ! -e /usr/bin/perumoa && ! -e /usr/share/applications/example.lunarfold.perumoa.desktop ]]
echo "perumoa: installed, run and removed cleanly"
