#!/bin/sh
# The executable's exit codes and its component list.
set -u
bin="$1"; data="$2"
fail() { echo "FAIL: $*"; exit 1; }
"$bin" --data "$data" --seconds 1 >/dev/null || fail "a plain run should exit 0"
"$bin" --bogus >/dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown argument should exit 2"
"$bin" --scene x >/dev/null 2>&1; [ $? -eq 2 ] || fail "a bad scene index should exit 2"
"$bin" --data "$data" --scene 99 >/dev/null 2>/tmp/md-cli-err.$$; rc=$?
[ $rc -eq 2 ] || fail "a scene outside the build list should exit 2"
grep -q "build index 99" /tmp/md-cli-err.$$ || fail "the error should name the index"
"$bin" --data /nonexistent --seconds 1 >/dev/null 2>&1; [ $? -eq 2 ] || fail "unreadable scene data should exit 2"
for bad in "--level 0" "--level 31" "--level 3.5" "--level x" "--vehicle 9" "--mode 5" "--environment 0"; do
  opt=${bad%% *}
  # shellcheck disable=SC2086
  "$bin" --data "$data" $bad >/dev/null 2>/tmp/md-cli-err.$$; rc=$?
  [ $rc -eq 2 ] || fail "\"$bad\" should exit 2, not $rc"
  grep -q -- "$opt needs" /tmp/md-cli-err.$$ || fail "the error for \"$bad\" should name $opt"
done
"$bin" --data "$data" --level 3 --vehicle 0 --seconds 1 >/dev/null || fail "a chosen level should run"
"$bin" --data "$data" --play /nonexistent.json >/dev/null 2>&1; [ $? -eq 2 ] || fail "a missing play script should exit 2"
script=/tmp/md-cli-play.$$.json
printf '%s' '{"args": ["--level", "2"], "steps": [{"wait": 1}, {"expectScene": 0}]}' >"$script"
MISSION_DRIVE_PREFS=:memory: "$bin" --data "$data" --play "$script" >/dev/null 2>/tmp/md-cli-err.$$; rc=$?
[ $rc -eq 1 ] || fail "a failing play script should exit 1, not $rc"
grep -q "step 2 (expectScene 0): the active scene is 2" /tmp/md-cli-err.$$ || fail "the failure should name the step and what it saw"
printf '%s' '[{"wait": 1}, {"bogus": 1}]' >"$script"
"$bin" --data "$data" --play "$script" >/dev/null 2>/tmp/md-cli-err.$$; rc=$?
[ $rc -eq 2 ] || fail "a bad play script should exit 2, not $rc"
grep -q "step 2" /tmp/md-cli-err.$$ || fail "the error should name the bad step"
rm -f "$script" /tmp/md-cli-err.$$
list=$("$bin" --list-components) || fail "--list-components should exit 0"
echo "$list" | grep -qx "Transform" || fail "Transform should be listed"
[ "$(echo "$list" | sort)" = "$list" ] || fail "the list should be sorted"
echo ok
