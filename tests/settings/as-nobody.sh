#!/usr/bin/env bash
# Runs a test program as the unprivileged user nobody, so that folder permissions bind (root
# ignores them). The program is copied to a fresh folder first: the build folder may lie where
# nobody cannot reach it. Needs root; as anyone else the test runs as that user already.
set -euo pipefail
test_program=$1; shift
if [[ $(id -u) -ne 0 ]]; then exec "$test_program" "$@"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$test_program" "$work/"
chmod -R a+rX "$work"
chmod a+rwx "$work"
cd "$work"
TMPDIR=$work HOME=$work setpriv --reuid=nobody --regid=nogroup --clear-groups \
  "$work/$(basename "$test_program")" "$@"
