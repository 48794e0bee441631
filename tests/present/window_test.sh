#!/bin/sh
# The game in a window under a virtual display (Xvfb) with Mesa's software GL:
# the in-process window tests, a screenshot of the main menu written by
# mission-drive, and play scripts of the main road and of a level in the window.
#   window_test.sh PRESENT_TESTS MISSION_DRIVE SOURCE_DIR
# Exits 77 (skipped) when Xvfb is missing.
set -u
tests="$1"; bin="$2"; src="$3"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "window tests skipped: Xvfb is missing (scripts/setup installs xvfb and xauth)"
  exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }
# Leak checks stay on in every headless test; the display and GL libraries keep
# allocations of their own past the end of a windowed run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# No sound card is needed: SDL's disk driver takes what is played.
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/sound.raw"
export MISSION_DRIVE_DATA="$src/scenes"
x() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

x "$tests" --gtest_filter='WindowGame.*' || fail "the window tests"

MISSION_DRIVE_PREFS=:memory: x "$bin" --scene 0 --screenshot "$dir/menu.png@1" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "a screenshot run should exit 0"; }
grep -q "screenshot: $dir/menu.png" "$dir/out.txt" || fail "the run should name the screenshot it wrote"
# A PNG of 1280x720: the signature, then the header's width and height.
[ "$(od -An -tx1 -j1 -N3 "$dir/menu.png" | tr -d ' ')" = "504e47" ] || fail "menu.png is not a PNG"
[ "$(od -An -tx1 -j16 -N8 "$dir/menu.png" | tr -d ' ')" = "00000500000002d0" ] || fail "menu.png is not 1280x720"

for play in first-run pause-resume; do
  MISSION_DRIVE_PREFS="$dir/$play.sqlite3" x "$bin" --play "$src/plays/$play.json" >"$dir/out.txt" 2>&1 || { tail -20 "$dir/out.txt"; fail "play $play in the window"; }
  grep -q "all .* steps passed" "$dir/out.txt" || fail "play $play should pass"
done
echo ok
