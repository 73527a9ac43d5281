#!/usr/bin/env bash
# Pictures of every page of the Windows installer and its uninstaller under Wine, in the Japanese
# locale at a given screen resolution (Wine's LogPixels: 96 is 100 %, 144 is 150 %), to look at
# each page's texts whole: the installer's pages, its question when the program is running, its
# last page; the uninstaller's question when the program is running, its pages and its last page.
# The whole screen is taken (Xvfb with openbox), so a message box shows with its window.
# Needs xdotool and imagemagick (not in packages.sh: CI makes no pictures) and the ja_JP.UTF-8
# locale (localedef -i ja_JP -f UTF-8 ja_JP.UTF-8).
#   bash scripts/windows-installer-screenshots.sh OUTPUT_FOLDER [DPI [SETUP_EXE]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PERUMOA_WINDOWS_BUILD:-build-windows}
out=$(realpath -m "${1:?usage: windows-installer-screenshots.sh OUTPUT_FOLDER [DPI [SETUP_EXE]]}")
dpi=${2:-96}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$(realpath "${3:-$build/package/perumoa-$version-setup.exe}")

if [[ -z ${PERUMOA_SCREENSHOTS_ON_SCREEN:-} ]]; then
  export PERUMOA_SCREENSHOTS_ON_SCREEN=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$out" "$dpi" "$setup"
fi

mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/perumoa-setup-shots.XXXXXX")
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'wineserver -k 2>/dev/null || true; kill $openbox_pid 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1
for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
done
wineserver -w

setup_title='タルト君のペルモア！！！ セットアップ'
uninstall_title='タルト君のペルモア！！！ アンインストール'
# The window whose title is $1, once it is up (20 s at most); nothing when it does not come.
window() {
  local id
  for _ in $(seq 40); do
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | tail -n 1) && [[ -n $id ]] && {
      echo "$id"
      return
    }
    sleep 0.5
  done
  echo "no window \"$1\"" >&2
}
# The screen as it is, once the window $1 is up and drawn, as $out/$2.png.
shoot() {
  [[ -n $(window "$1") ]] || return 0
  sleep 2
  import -window root "$work/shot.png"
  convert "$work/shot.png" -strip -colors 128 PNG8:"$out/$2.png"
  echo "$out/$2.png"
}
# Keys to the window $1.
keys() {
  local id
  id=$(window "$1")
  [[ -n $id ]] || return 0
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  shift
  xdotool key --delay 300 "$@"
  sleep 1
}

# The installer's pages: welcome, licence, folder, the last page (its box "起動" unticked).
wine "$(winepath -w "$setup")" >/dev/null 2>&1 &
shoot "$setup_title" "$dpi-setup-1-welcome"
keys "$setup_title" Return
shoot "$setup_title" "$dpi-setup-2-licence"
keys "$setup_title" Return
shoot "$setup_title" "$dpi-setup-3-folder"
keys "$setup_title" Return
sleep 5
shoot "$setup_title" "$dpi-setup-4-finished"
keys "$setup_title" space Return
wineserver -w

instdir=$(wine cmd /c 'echo %LOCALAPPDATA%\Programs\perumoa' | tr -d '\r')
# Over a running copy: the installer asks to close it; キャンセル ends it.
wine "$instdir\\perumoa.exe" >/dev/null 2>&1 &
sleep 5
wine "$(winepath -w "$setup")" >/dev/null 2>&1 &
shoot "$setup_title" "$dpi-setup-5-running"
keys "$setup_title" Escape
sleep 3
# The uninstaller while it runs: it asks to close it; closed, 再試行 goes on.
wine "$instdir\\uninstall.exe" >/dev/null 2>&1 &
shoot "$uninstall_title" "$dpi-uninstall-0-running"
wine taskkill /f /im perumoa.exe >/dev/null 2>&1 || true
sleep 2
keys "$uninstall_title" Return
shoot "$uninstall_title" "$dpi-uninstall-1-confirm"
keys "$uninstall_title" Return
sleep 5
shoot "$uninstall_title" "$dpi-uninstall-2-finished"
keys "$uninstall_title" Return
wineserver -w
left=$(winepath -u "$instdir" 2>/dev/null)
if [[ -d $left ]]; then echo "left in $instdir: $(ls -A "$left")"; else echo "nothing left in $instdir"; fi
