#!/usr/bin/env bash
# Installs what is missing, builds and starts perumoa. Without a display it says so and runs the
# command-line forecast on the bundled example race instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
cmake --preset default >/dev/null
cmake --build --preset default --target perumoa perumoa-cli
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "表示できる画面がありません (no display): the example race is forecast on the command line."
  exec build/cli/perumoa-cli forecast examples/example-race.json
fi
exec build/app/perumoa
