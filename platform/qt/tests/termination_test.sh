#!/usr/bin/env bash
# The program ends cleanly, with status 0 and nothing written, when its
# session ends it (SIGTERM), its terminal closes (SIGHUP) or the user presses
# Ctrl+C there (SIGINT).
#   termination_test.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/signals.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
failed=0

for signal in TERM HUP INT; do
  "$program" >"$work/out" 2>"$work/err" &
  pid=$!
  if ! wait_for_end_signals "$pid"; then
    echo "FAIL: $signal: the program did not start, or does not take the signals"
    failed=1
    kill "$pid" 2>/dev/null
    continue
  fi
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  if [[ $status != 0 || -s $work/out || -s $work/err ]]; then
    echo "FAIL: $signal: status $status, output: $(head -c 300 "$work/out" "$work/err")"
    failed=1
  fi
done
((failed == 0)) && echo "PASS: TERM, HUP and INT end the program with status 0"
exit $failed
