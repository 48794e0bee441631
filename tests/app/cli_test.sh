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
rm -f /tmp/md-cli-err.$$
"$bin" --data /nonexistent --seconds 1 >/dev/null 2>&1; [ $? -eq 2 ] || fail "unreadable scene data should exit 2"
list=$("$bin" --list-components) || fail "--list-components should exit 0"
echo "$list" | grep -qx "Transform" || fail "Transform should be listed"
[ "$(echo "$list" | sort)" = "$list" ] || fail "the list should be sorted"
echo ok
