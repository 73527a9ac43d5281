#!/usr/bin/env bash
# Pictures of the Windows perumoa.exe under Wine, for docs/developers.md: the main window with the example
# card opened (docs/wine-main.png) and the result sheet of its forecast (docs/wine-sheet.png).
# Runs in a new Wine prefix on a private Xvfb screen with openbox; Wine draws Japanese with the
# host's fonts (fonts-noto-cjk, from scripts/packages.sh). Needs xdotool and imagemagick (not in
# packages.sh: CI makes no pictures) and builds build-windows/app/perumoa.exe when it is missing.
#   bash scripts/windows-screenshots.sh [OUTPUT_FOLDER]      (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PERUMOA_WINDOWS_BUILD:-build-windows}
out=$(realpath "${1:-docs}")
[[ -f $build/app/perumoa.exe ]] || bash scripts/windows-build.sh --target perumoa

if [[ -z ${PERUMOA_SCREENSHOTS_ON_SCREEN:-} ]]; then
  export PERUMOA_SCREENSHOTS_ON_SCREEN=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$out"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/perumoa-shots.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'wineserver -k 2>/dev/null || true; kill $openbox_pid 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1

# A portable copy: the settings file is made beside it, in the work folder.
cp "$build/app/perumoa.exe" examples/example-race.json "$work/"

# The window whose title is $1, once it is up (30 s at most).
window() {
  local id
  for _ in $(seq 60); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | tail -n 1) && [[ -n $id ]] && {
      echo "$id"
      return
    }
    sleep 0.5
  done
  echo "no window $1" >&2
  exit 1
}
# Clicks at x, y of window $1's client area.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
# The window with its frame, as the user sees it, as a small PNG.
shoot() {
  local frame
  frame=$(xdotool search --name "^$1\$" | tail -n 1)
  sleep 2 # drawn
  import -frame -window "$frame" "$work/shot.png"
  convert "$work/shot.png" -strip -colors 128 PNG8:"$2"
}

(cd "$work" && wine perumoa.exe example-race.json >/dev/null 2>&1) &

# The start-up question: "PATデータ　無" (the second of the three buttons on the left).
startup=$(window 'PATデータ確認')
sleep 2
click "$startup" 91 105
window '.*タルト君のペルモア！！！' >/dev/null
shoot '.*タルト君のペルモア！！！' "$out/wine-main.png"

# "ペルモア！！！ CLICK！！！" opens the sheet.
click "$(window '.*タルト君のペルモア！！！')" 440 459
window '大予想結果発表！！！' >/dev/null
shoot '大予想結果発表！！！' "$out/wine-sheet.png"
ls -l "$out/wine-main.png" "$out/wine-sheet.png"
