#!/bin/sh
# Stores and reads back a password in a real credential store: a private D-Bus session with
# gnome-keyring's Secret Service and a new, unlocked keyring in a temporary home. Then checks
# the fallback with no D-Bus session to reach. Usage: keyring-test.sh <keyring_check executable>
set -eu
check="$1"
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)" >&2; exit 1; }
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

echo "== with a keyring"
dbus-run-session -- sh -c '
  printf %s keyring-test-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$0" --gtest_filter="RealStore.*"' "$check"

echo "== without a D-Bus session"
DBUS_SESSION_BUS_ADDRESS="unix:path=$home/run/no-bus" "$check" --gtest_filter="NoStore.*"
