#!/usr/bin/env bash
# The program ends cleanly, with status 0 and nothing written, when its
# session ends it (SIGTERM), its terminal closes (SIGHUP) or the user presses
# Ctrl+C there (SIGINT), while the cube spins or not.
#   termination_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
failed=0

# Whether process $1 catches all three signals yet: bits 15, 1 and 2 of its
# caught-signal mask.
catches_them() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask & 0x4003) == 0x4003))
}

for signal in TERM HUP INT; do
  "$program" >"$work/out" 2>"$work/err" &
  pid=$!
  deadline=$((SECONDS + 60))
  until catches_them "$pid"; do
    if ! kill -0 "$pid" 2>/dev/null || ((SECONDS >= deadline)); then break; fi
    sleep 0.05
  done
  if ! catches_them "$pid"; then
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
