#!/bin/sh
# The user's manual as a web page: manual-html.sh CMARK-GFM docs/manual.md OUTPUT. Its links to the
# command line's page stay on the .md, which the package installs beside it.
set -eu
{
  printf '<!DOCTYPE html>\n<html lang="ja">\n<head>\n<meta charset="utf-8">\n'
  printf '<title>タルト君のペルモア！！！ マニュアル</title>\n'
  printf '<style>body{max-width:60em;margin:auto;font-family:sans-serif}table{border-collapse:collapse}'
  printf 'td,th{border:1px solid #999;padding:2px 6px}pre{background:#f4f4f4;padding:4px}</style>\n</head>\n<body>\n'
  "$1" -e table "$2"
  printf '</body>\n</html>\n'
} >"$3.tmp"
mv "$3.tmp" "$3"
