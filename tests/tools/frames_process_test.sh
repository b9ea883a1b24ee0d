#!/usr/bin/env bash
# The real wirecube-frames process on Linux, where its output or its memory
# fails: every such run ends with one line on standard error and a status
# of 1 or 2 as documented, never a crash, a signal or a silent 0.
#   frames_process_test.sh WIRECUBE_FRAMES
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME STATUS MESSAGE: the last run's status and its only stderr line.
expect() {
  local lines
  lines=$(wc -l <"$work/err")
  if [[ $status != "$2" || $lines != 1 || $(cat "$work/err") != "$3" ]]; then
    echo "FAIL: $1: status $status, stderr: $(head -c 300 "$work/err")"
    failed=1
  fi
}

# A reader that stops reading: the run ends there. One that went on would
# play a day's frames, far past the test's time limit.
"$exe" --script "start; tick 864000" 2>"$work/err" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
expect "broken pipe" 1 "wirecube-frames: cannot write the frames to standard output: Broken pipe"

"$exe" --script "start; tick" >&- 2>"$work/err"
status=$?
expect "closed standard output" 1 "wirecube-frames: cannot write the frames to standard output: Bad file descriptor"

"$exe" --help >/dev/full 2>"$work/err"
status=$?
expect "help to a full device" 1 "wirecube-frames: cannot write the help to standard output: No space left on device"

# An endless script is read only as far as the largest script.
(ulimit -v 200000 && exec "$exe" --script-file /dev/zero) >/dev/null 2>"$work/err"
status=$?
expect "endless script" 2 "wirecube-frames: the script is larger than 16 MiB"

# A large script costs little more than its own size: 15 MB of actions,
# checked in full before anything plays, in 40 MB of address space.
{ yes tick | head -n 3000000; echo jump; } >"$work/big.txt"
(ulimit -v 40000 && exec "$exe" --script-file "$work/big.txt") >/dev/null 2>"$work/err"
status=$?
expect "large script" 2 'wirecube-frames: action 3000001 ("jump"): unknown action "jump"; expected start, tick, axis, plus, minus, background or cube'

# Too little memory even to read it: a message, not an abort.
(ulimit -v 22000 && exec "$exe" --script-file "$work/big.txt") >/dev/null 2>"$work/err"
status=$?
expect "out of memory" 1 "wirecube-frames: out of memory"

# A long animation costs what a short one does: each frame goes to the file
# as it is drawn. 3,000 frames held in memory would need twice the 16 MB
# of address space the driver runs them in.
if ! "$exe" --help | grep -q "cannot write GIF"; then
  (ulimit -v 16000 && exec "$exe" --script "axis ZYX; start; tick 3000" --gif "$work/long.gif") >/dev/null 2>"$work/err"
  status=$?
  [[ $status == 0 && ! -s $work/err && -s $work/long.gif ]] ||
    { echo "FAIL: long animation: status $status, stderr: $(head -c 300 "$work/err")"; failed=1; }
fi

((failed == 0)) && echo "PASS: every failing run ended with one line and its status"
exit $failed
