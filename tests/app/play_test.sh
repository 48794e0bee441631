#!/bin/sh
# Runs one play script against the shipped scenes with a fresh preference file.
set -u
bin="$1"; script="$2"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
MISSION_DRIVE_PREFS="$dir/prefs.sqlite3" "$bin" --play "$script"
