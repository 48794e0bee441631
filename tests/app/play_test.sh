#!/bin/sh
# Runs one play script against the shipped scenes with a fresh preference file.
#   play_test.sh BIN SCRIPT                 a temporary file, removed afterwards
#   play_test.sh BIN SCRIPT --keep FILE     FILE started afresh and kept for a later script
#   play_test.sh BIN SCRIPT --reuse FILE    FILE as an earlier script left it
set -u
bin="$1"; script="$2"
case "${3:-}" in
  --keep)
    prefs="$4"
    mkdir -p "$(dirname "$prefs")" || exit 1
    rm -f "$prefs" "$prefs-wal" "$prefs-shm"
    exec env MISSION_DRIVE_PREFS="$prefs" "$bin" --play "$script" ;;
  --reuse)
    prefs="$4"
    if [ ! -f "$prefs" ]; then echo "play_test: $prefs is missing: run the script that leaves it first" >&2; exit 1; fi
    exec env MISSION_DRIVE_PREFS="$prefs" "$bin" --play "$script" ;;
esac
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
MISSION_DRIVE_PREFS="$dir/prefs.sqlite3" "$bin" --play "$script"
