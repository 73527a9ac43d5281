#!/usr/bin/env bash
# The Windows packages, in build-windows/package/:
#   perumoa-VERSION-windows-x64.zip  perumoa.exe and perumoa-cli.exe, the user's manual and the
#                                    command line's (manual.html, command-line.html, their
#                                    pictures in pictures/), the licence and the example card, in a
#                                    folder perumoa-VERSION
#   perumoa-VERSION-setup.exe        the installer (NSIS, windows/perumoa.nsi): the same files
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PERUMOA_WINDOWS_BUILD:-build-windows}
bash scripts/windows-build.sh --target perumoa perumoa-cli
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
out=$build/package
stage=$out/perumoa-$version
rm -rf "$out"
mkdir -p "$stage"

crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }
x86_64-w64-mingw32-strip -o "$stage/perumoa.exe" "$build/app/perumoa.exe"
x86_64-w64-mingw32-strip -o "$stage/perumoa-cli.exe" "$build/cli/perumoa-cli.exe"
# The user's manual and the command line's, as web pages with their pictures (cmark-gfm: tables).
html() { # docs/NAME.md, title → $stage/NAME.html
  local name
  name=$(basename "$1" .md)
  {
    printf '<!DOCTYPE html>\n<html lang="ja">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n' "$2"
    printf '<style>body{max-width:60em;margin:auto;font-family:sans-serif}table{border-collapse:collapse}'
    printf 'td,th{border:1px solid #999;padding:2px 6px}pre{background:#f4f4f4;padding:4px}</style>\n</head>\n<body>\n'
    cmark-gfm -e table "$1" | sed -E 's/href="([a-z-]+)\.md(#[^"]*)?"/href="\1.html\2"/g; s/src="([^"/]+\.png)"/src="pictures\/\1"/g'
    printf '</body>\n</html>\n'
  } | sed 's/$/\r/' >"$stage/$name.html"
}
html docs/manual.md 'タルト君のペルモア！！！ マニュアル'
html docs/command-line.md 'perumoa-cli コマンドライン'
mkdir "$stage/pictures"
for picture in $(grep -ohE '\]\([^)/]+\.png\)' docs/manual.md docs/command-line.md | tr -d '])(' | sort -u); do
  cp "docs/$picture" "$stage/pictures/"
done
crlf COPYING "$stage/COPYING.txt"
cp examples/example-race.json "$stage/"

# Both packages carry the files with one date: the last commit's (else now).
export TZ=UTC
stamp=$(git log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M:%S' 2>/dev/null ||
  date '+%Y-%m-%d %H:%M:%S')
touch -d "$stamp" "$stage"/* "$stage"/pictures/*
zip=perumoa-$version-windows-x64.zip
(cd "$out" && cmake -E tar cf "$zip" --format=zip --mtime="$stamp" "perumoa-$version")

size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$(cd "$stage" && pwd)" \
  -DICON="$PWD/windows/perumoa.ico" -DSIZE_KB="$size_kb" \
  -DOUTFILE="$(cd "$out" && pwd)/perumoa-$version-setup.exe" windows/perumoa.nsi
ls -l "$out"/*.zip "$out"/*.exe
