#!/usr/bin/env bash
# The Windows build under Wine, headless (no display: Wine's null driver), in a new Wine prefix:
#   1. the installer, silently (/S): the installed perumoa-cli.exe forecasts the example card
#      exactly as the Linux build does; the Start-menu entries, the card type (.perumoa, and
#      perumoa offered for .json without taking it) and the Apps & features entry are where
#      Windows looks; over a running copy the installer and the uninstaller change nothing and end
#      with exit code 2; an upgrade gives back what an earlier version took; the installed program
#      keeps its settings and record in %APPDATA%\perumoa, which the silent uninstall keeps while it
#      leaves nothing else behind, another program's entries included;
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
  wine reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' | sed -nE 's/^.*    REG_[A-Z_]+    //p' |
    grep -vx '(value not set)' || true
}

classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\perumoa'
# Another program offered for .json files (none is its program yet, as on a fresh Windows): the
# installer leaves both so, and the uninstaller leaves the other program's entry.
wine reg add "$classes\\.json\\OpenWithProgids" /v other.editor /t REG_SZ /d "" /f >/dev/null 2>&1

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
[[ -f "$programs/タルト君のペルモア！！！ マニュアル.lnk" ]] || fail "no Start-menu entry of the manual"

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

has_value() { wine reg query "$1" /v "$2" >/dev/null 2>&1; }
[[ $(reg_value "$classes\\perumoa.card\\shell\\open\\command" "") == "\"$instdir_win\\perumoa.exe\" \"%1\"" ]] ||
  fail "cards do not open with $instdir_win\\perumoa.exe"
# (its name, "ペルモアのレースカード", comes out of reg in the console's code page, not UTF-8)
[[ -n $(reg_value "$classes\\perumoa.card" "") ]] || fail "the card type has no name"
[[ $(reg_value "$classes\\.perumoa" "") == perumoa.card ]] || fail ".perumoa is not a perumoa card"
has_value "$classes\\.perumoa\\OpenWithProgids" perumoa.card || fail "perumoa is not offered for .perumoa files"
has_value "$classes\\.json\\OpenWithProgids" perumoa.card || fail "perumoa is not offered for .json files"
has_value "$classes\\.json\\OpenWithProgids" other.editor || fail "the other program is no longer offered for .json"
[[ -z $(reg_value "$classes\\.json" "") ]] || fail ".json files were given a program: $(reg_value "$classes\\.json" "")"
! wine reg query "$classes\\.perumoa.json" >/dev/null 2>&1 || fail "a .perumoa.json type was made"
has_value "$classes\\Applications\\perumoa.exe\\SupportedTypes" .perumoa || fail "perumoa.exe does not name .perumoa"
[[ $(reg_value "$uninstall_key" DisplayVersion) == "$version" ]] || fail "no Apps & features entry of $version"
[[ $(reg_value "$uninstall_key" Publisher) == lunarfold ]] || fail "Apps & features: no publisher"
quiet=$(reg_value "$uninstall_key" QuietUninstallString)
[[ $quiet == "\"$instdir_win\\uninstall.exe\" /S" ]] || fail "Apps & features: no silent uninstaller ($quiet)"
echo "Start menu, card type and Apps & features entry: in place"

# An upgrade over a copy of an earlier version, which made perumoa the program of every .json file
# and named a .perumoa.json type: both are given back, and the program and its entries stay. The
# programs run above (the console's among them) have ended first: over a running copy the setup
# changes nothing, as tested below.
wineserver -w
wine reg add "$classes\\.json" /ve /d perumoa.card /f >/dev/null 2>&1
wine reg add "$classes\\.perumoa.json" /ve /d perumoa.card /f >/dev/null 2>&1
wine "$(winepath -w "$setup")" /S || fail "the upgrade ended with exit code $?"
wineserver -w
[[ -z $(reg_value "$classes\\.json" "") ]] || fail "the upgrade left .json to perumoa"
! wine reg query "$classes\\.perumoa.json" >/dev/null 2>&1 || fail "the upgrade left the .perumoa.json type"
[[ $(reg_value "$classes\\.perumoa" "") == perumoa.card ]] || fail "the upgrade lost the card type"
[[ -f $instdir/perumoa.exe ]] || fail "the upgrade lost perumoa.exe"
echo "An upgrade gives back .json and the .perumoa.json type of an earlier version"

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

echo "== Over the running program (its start-up question open)"
# The installed files with their sums, the Start menu's entries and every registry entry of perumoa.
snapshot() {
  (cd "$instdir" && find . -type f -print0 | sort -z | xargs -0 md5sum)
  ls "$programs"
  for key in "$classes\\.perumoa" "$classes\\.json" "$classes\\perumoa.card" "$classes\\Applications\\perumoa.exe" \
    "$uninstall_key"; do
    wine reg query "$key" /s 2>/dev/null | tr -d '\r'
  done
}
# Waits for the uninstaller's copy of itself (uninstall.exe starts it in %TEMP% and ends at once).
uninstaller_gone() {
  for _ in $(seq 60); do
    wine tasklist 2>/dev/null | grep -qiE '^Un[_.]' || return 0
    sleep 0.5
  done
  fail "the uninstaller's copy did not end"
}
before=$(snapshot)
[[ $before == *perumoa.exe* ]] || fail "no snapshot of the installation"
status=0
wine "$(winepath -w "$setup")" /S || status=$?
[[ $status == 2 ]] || fail "the installer over the running program ended with exit code $status, not 2"
[[ $(snapshot) == "$before" ]] || fail "the installer changed the installation while the program ran"
status=0
wine "$instdir_win\\uninstall.exe" /S "_?=$instdir_win" || status=$?
[[ $status == 2 ]] || fail "the uninstaller (in place) ended with exit code $status, not 2"
[[ $(snapshot) == "$before" ]] || fail "the uninstaller changed the installation while the program ran"
wine "$instdir_win\\uninstall.exe" /S # as Apps & features runs it: through its copy
uninstaller_gone
[[ $(snapshot) == "$before" ]] || fail "the uninstaller's copy changed the installation while the program ran"
echo "Installer and uninstaller: exit code 2, nothing changed while the program runs"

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
[[ -z $(reg_value "$classes\\.perumoa" "") ]] || fail ".perumoa is still a perumoa card"
! has_value "$classes\\.json\\OpenWithProgids" perumoa.card || fail "perumoa is still offered for .json files"
has_value "$classes\\.json\\OpenWithProgids" other.editor || fail "the uninstaller removed the other program's entry"
[[ ! -e "$programs/タルト君のペルモア！！！ マニュアル.lnk" ]] || fail "the manual's Start-menu entry is left"
echo "The other program's entry stays: $(wine reg query "$classes\\.json\\OpenWithProgids" | tr -d '\r' | grep -c other.editor)"
wine reg delete "$classes\\.json" /f >/dev/null 2>&1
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
# Under Wine a child perumoa-cli.exe now and then fails to start while a dozen programs start at
# once (one run in five, a different case each time, none when run alone): a program that fails
# runs once more, and a fault, which fails both times, still fails the run.
passing='^((engine|settings|pat98|record|services|format_files|formats|formats_cli|cli_forecast|cli_data|cli_record|cli_regress)_tests|signature)$'
GTEST_FILTER='-RecordFaults.AFullDisk*:RecordFaults.AReadOnlyFolder*' \
  ctest --test-dir "$build" --output-on-failure --timeout 600 -j "${JOBS:-$(nproc)}" -R "$passing" \
  --repeat until-pass:2

echo "== The window tests under Wine, on Xvfb with openbox"
# On the null driver Wine puts windows on no screen: they are never exposed nor made active. With
# no window manager its X11 driver waits 2 s at every window it hides, for a withdrawal no one
# reports. One program at a time: they would take the keyboard focus from each other's windows.
wineserver -k 2>/dev/null || true # Wine's next session takes the X11 driver
window_tests='^(ui_main|system_info|ui_startup|ui_settings|ui_support|ui_record|ui_bets|app)_tests$'
# The cases not run on Windows (the Windows section of docs/developers.md says why).
GTEST_FILTER=-RecoveryTest.SecondWindowLeavesTheRunningWindowsFileAlone xvfb-run -a -s "-screen 0 1366x768x24" bash -c 'openbox >/dev/null 2>&1 &
  ctest --test-dir "$1" --output-on-failure --timeout 600 -R "$2"' windows "$build" "$window_tests"
