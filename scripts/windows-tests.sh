#!/usr/bin/env bash
# The Windows build under Wine, headless (no display: Wine's null driver), in a new Wine prefix:
#   1. the installer, silently (/S): the installed perumoa-cli.exe forecasts the example card
#      exactly as the Linux build does; the Start-menu entry, the card type and the Apps &
#      features entry are where Windows looks; the installed program keeps its settings and record
#      in %APPDATA%\perumoa, which the silent uninstall keeps while it leaves nothing else behind;
#   2. the whole test suite built for Windows (ctest in build-windows/).
# Builds what is missing first: the Windows programs and packages, and the Linux perumoa-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PERUMOA_WINDOWS_BUILD:-build-windows}
linux_cli=${PERUMOA_LINUX_CLI:-build/cli/perumoa-cli}

bash scripts/windows-build.sh
bash scripts/windows-package.sh >/dev/null
if [[ ! -x $linux_cli ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target perumoa-cli
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/package/perumoa-$version-setup.exe

# No messages from Wine itself, no display, no desktop menu entries made on this machine.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/perumoa-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1

fail() {
  echo "Windows installer: $*" >&2
  exit 1
}
unix_path() { winepath -u "$1" 2>/dev/null; }
reg_value() { # key, value name (empty: the key's default value) → its data, or nothing
  local which=(/v "$2")
  [[ -n $2 ]] || which=(/ve)
  wine reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' | sed -nE 's/^.*    REG_[A-Z_]+    //p'
}

echo "== The installer, silently, in $WINEPREFIX"
wine "$(winepath -w "$setup")" /S
wineserver -w
instdir_win=$(wine cmd /c 'echo %LOCALAPPDATA%\Programs\perumoa' | tr -d '\r')
instdir=$(unix_path "$instdir_win")
programs=$(unix_path "$(wine cmd /c 'echo %APPDATA%\Microsoft\Windows\Start Menu\Programs' | tr -d '\r')")
for file in perumoa.exe perumoa-cli.exe manual.html command-line.html pictures/stats.png COPYING.txt \
  example-race.json perumoa-installed.txt uninstall.exe; do
  [[ -f $instdir/$file ]] || fail "$file is not in $instdir_win"
done
grep -q 'src="pictures/stats.png"' "$instdir/manual.html" || fail "the manual does not show its pictures"
[[ -f "$programs/タルト君のペルモア！！！.lnk" ]] || fail "no Start-menu entry"

# The forecast of the example card, by the installed program and by the Linux build: the same
# bytes (perumoa-cli writes its lines as they are, LF, on Windows too).
linux_out=$WINEPREFIX/forecast-linux.txt
windows_out=$WINEPREFIX/forecast-windows.txt
"$linux_cli" forecast examples/example-race.json >"$linux_out"
wine "$instdir_win\\perumoa-cli.exe" forecast "$(winepath -w examples/example-race.json)" >"$windows_out"
if ! cmp -s "$linux_out" "$windows_out"; then
  diff "$linux_out" "$windows_out" >&2 || true
  fail "perumoa-cli.exe forecast differs from the Linux build's"
fi
echo "perumoa-cli.exe forecast: the same $(wc -l <"$linux_out") lines as the Linux build, byte for byte"

# To a console window (Wine makes one of a terminal): the same text, the Japanese whole.
console_out=$WINEPREFIX/forecast-console.txt
script -qec "wine '$instdir_win\\perumoa-cli.exe' forecast '$(winepath -w examples/example-race.json)'" /dev/null \
  </dev/null >"$console_out" || true
if ! grep -q '11' "$console_out"; then
  echo "perumoa-cli.exe forecast in a console: skipped, this Wine made no console of the terminal"
else
  for line in 1 2 5; do
    grep -qF "$(sed -n "${line}p" "$linux_out" | sed 's/ *$//')" "$console_out" ||
      fail "perumoa-cli.exe in a console does not show line $line: $(head -c 300 "$console_out" | od -c | head -5)"
  done
  echo "perumoa-cli.exe forecast in a console: the Japanese shown whole"
fi

classes='HKCU\Software\Classes'
[[ $(reg_value "$classes\\perumoa.card\\shell\\open\\command" "") == "\"$instdir_win\\perumoa.exe\" \"%1\"" ]] ||
  fail "cards do not open with $instdir_win\\perumoa.exe"
[[ $(reg_value "$classes\\.perumoa.json" "") == perumoa.card ]] || fail ".perumoa.json is not a perumoa card"
wine reg query "$classes\\.json\\OpenWithProgids" /v perumoa.card >/dev/null 2>&1 ||
  fail "perumoa is not offered for .json files"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\perumoa'
[[ $(reg_value "$uninstall_key" DisplayVersion) == "$version" ]] || fail "no Apps & features entry of $version"
[[ $(reg_value "$uninstall_key" Publisher) == lunarfold ]] || fail "Apps & features: no publisher"
quiet=$(reg_value "$uninstall_key" QuietUninstallString)
[[ $quiet == "\"$instdir_win\\uninstall.exe\" /S" ]] || fail "Apps & features: no silent uninstaller ($quiet)"
echo "Start menu, card type and Apps & features entry: in place"

echo "== The user's settings and record, per user"
# An earlier version kept its settings beside the program: the installed program takes them to
# %APPDATA%\perumoa as it starts (before any window), and keeps them there from then on.
appdata_win=$(wine cmd /c 'echo %APPDATA%\perumoa' | tr -d '\r')
appdata=$(unix_path "$appdata_win")
printf '[DBDRV]\r\nDBDRV=C:\\PAT98\\DATA\\\r\n' >"$instdir/dezezuv.ini"
wine "$instdir_win\\perumoa.exe" >/dev/null 2>&1 &
for _ in $(seq 120); do
  [[ -f $appdata/dezezuv.ini ]] && break
  sleep 0.5
done
wineserver -k 2>/dev/null || true # the start-up question waits for an answer no one gives
wait || true
cmp -s "$instdir/dezezuv.ini" "$appdata/dezezuv.ini" || fail "perumoa.exe did not keep its settings in $appdata_win"
wine "$instdir_win\\perumoa-cli.exe" record add --date 2026-12-13 "$(winepath -w examples/example-race.json)" >/dev/null
[[ -f $appdata/record.sqlite ]] || fail "perumoa-cli.exe did not keep its record in $appdata_win"
echo "Settings and record: in $appdata_win"

echo "== The uninstaller, silently"
wine "$instdir_win\\uninstall.exe" /S
wineserver -w # the uninstaller goes on in a copy of itself, then the registry is written out
# Only what it installed is gone: the earlier version's settings file stays in the folder, and the
# user's settings and record in %APPDATA%\perumoa.
[[ $(ls -A "$instdir") == dezezuv.ini ]] || fail "$instdir_win holds: $(ls -A "$instdir")"
[[ -f $appdata/dezezuv.ini && -f $appdata/record.sqlite ]] || fail "the uninstaller removed the user's data"
echo "Kept: $(cd "$appdata" && echo *)"
rm -rf "$instdir" "$appdata"
left=$(find "$WINEPREFIX/drive_c" -iname '*perumoa*' -o -name 'タルト君*')
[[ -z $left ]] || fail "left behind: $left"
if grep -il 'perumoa' "$WINEPREFIX"/*.reg; then
  grep -i -B2 -A2 'perumoa' "$WINEPREFIX"/*.reg >&2
  fail "registry entries are left"
fi
echo "Nothing of perumoa is left in the prefix"

echo "== The test suite under Wine"
# The test programs without windows, several at a time: the command-line ones and the method's
# signature with them (the Windows section of docs/developers.md lists what does not run under Wine, and why).
passing='^((engine|settings|pat98|record|services|format_files|formats|formats_cli|cli_forecast|cli_data|cli_record|cli_regress)_tests|signature)$'
GTEST_FILTER='-RecordFaults.AFullDisk*:RecordFaults.AReadOnlyFolder*' \
  ctest --test-dir "$build" --output-on-failure --timeout 600 -j "${JOBS:-$(nproc)}" -R "$passing"

echo "== The window tests under Wine, on Xvfb with openbox"
# On the null driver Wine puts windows on no screen: they are never exposed nor made active. With
# no window manager its X11 driver waits 2 s at every window it hides, for a withdrawal no one
# reports. One program at a time: they would take the keyboard focus from each other's windows.
wineserver -k 2>/dev/null || true # Wine's next session takes the X11 driver
window_tests='^(ui_main|system_info|ui_startup|ui_settings|ui_support|ui_record|ui_bets|app)_tests$'
# The cases not run on Windows (the Windows section of docs/developers.md says why).
GTEST_FILTER=-RecoveryTest.SecondWindowLeavesTheRunningWindowsFileAlone xvfb-run -a -s "-screen 0 1366x768x24" bash -c 'openbox >/dev/null 2>&1 &
  ctest --test-dir "$1" --output-on-failure --timeout 600 -R "$2"' windows "$build" "$window_tests"
