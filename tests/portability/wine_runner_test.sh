#!/usr/bin/env bash
# The Wine runner tells Wine's own crash from the program's result: a run
# whose loader a signal kills is reported and run once more, and only the
# second run's status counts; a program's own failure is passed on as it is.
#   wine_runner_test.sh RUNNER
set -euo pipefail
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/prefix"
: >"$dir/prefix/system.reg"
# A Windows program's header as far as the runner reads it: the offset of
# the PE header at 60, and the machine (i386) after its signature.
{
  printf 'MZ'
  head -c 58 /dev/zero
  printf '\x40\x00\x00\x00PE\x00\x00\x4c\x01'
} >"$dir/program.exe"
# The loader plays the runs of PLAN in turn, one a run: "crash" prints a
# passing result and dies of SIGSEGV, "pass" exits 0, "fail" exits 1, each
# after a test program's line; "silent" exits 1 having printed nothing.
cat >"$dir/loader" <<'LOADER'
#!/usr/bin/env bash
run=$(($(cat "$STUB_DIR/runs" 2>/dev/null || echo 0) + 1))
echo $run >"$STUB_DIR/runs"
read -ra plan <<<"$STUB_PLAN"
[[ ${plan[run - 1]} == silent ]] && exit 1
echo "[  PASSED  ] 1 test."
case ${plan[run - 1]} in
  crash) kill -SEGV $$ ;;
  pass) exit 0 ;;
  fail) exit 1 ;;
esac
LOADER
chmod +x "$dir/loader"

failures=0
# expect PLAN STATUS RUNS PATTERN: the runner, its streams pipes as under
# CTest, ends with STATUS after RUNS runs of the loader, its standard error
# matching PATTERN (or, where it is -, saying nothing).
expect() {
  local plan=$1 want=$2 runs=$3 pattern=$4 status=0
  rm -f "$dir/runs" "$dir/prefix.crashes"
  {
    STUB_DIR=$dir STUB_PLAN=$plan WIRECUBE_WINE_LOADER=$dir/loader \
      "$runner" "$dir/prefix" "$dir/program.exe" </dev/null 2>&1 >&3 3>&- | cat >"$dir/err"
  } 3>&1 | cat >"$dir/out" || status=$?
  local problem=
  if ((status != want)); then problem="status $status, not $want"; fi
  if [[ $(cat "$dir/runs") != "$runs" ]]; then problem+=" ran $(cat "$dir/runs") times, not $runs"; fi
  if [[ $pattern == - ]]; then
    if [[ -s $dir/err ]]; then problem+=" said something on its standard error"; fi
  elif ! grep -qE "$pattern" "$dir/err"; then
    problem+=" its standard error does not match: $pattern"
  fi
  if [[ -n $problem ]]; then
    echo "FAIL: with the runs \"$plan\": $problem"
    sed 's/^/  | /' "$dir/err"
    failures=$((failures + 1))
  fi
}

expect "pass" 0 1 -
expect "fail" 1 1 -
# Wine's crash after the program's own result: said, with the result, and
# run again; the second run's status is the result.
expect "crash pass" 0 2 'killed by SIGSEGV \(status 139\), after the program had printed its own result, "\[  PASSED  \] 1 test\."'
expect "crash pass" 0 2 'running .*program\.exe once more'
expect "crash fail" 1 2 'the second run ended with status 1'
expect "crash crash" 139 2 'Wine crashed again, killed by SIGSEGV'
# A run that fails without a word never reached the program: said, and
# run again.
expect "silent pass" 0 2 'ended without printing anything \(status 1\), before the program had printed a result'
expect "silent fail" 1 2 'the second run ended with status 1'
expect "silent silent" 1 2 'Wine crashed again, ended without printing anything'

# Each crash is kept beside the prefix, for the stage's log.
expect "crash pass" 0 2 'once more'
if ! grep -q 'killed by SIGSEGV' "$dir/prefix.crashes" 2>/dev/null; then
  echo "FAIL: the crash is not recorded in PREFIX.crashes"
  failures=$((failures + 1))
fi

# Input that the first run may have read is not given to a second: the
# crash fails the run.
rm -f "$dir/runs"
status=0
{
  echo script | STUB_DIR=$dir STUB_PLAN="crash pass" WIRECUBE_WINE_LOADER=$dir/loader \
    "$runner" "$dir/prefix" "$dir/program.exe" 2>&1 >&3 3>&- | cat >"$dir/err"
} 3>&1 | cat >"$dir/out" || status=$?
if ((status != 139)) || [[ $(cat "$dir/runs") != 1 ]] || ! grep -q 'not run again, since its input' "$dir/err"; then
  echo "FAIL: a crash with piped input: status $status after $(cat "$dir/runs") runs"
  sed 's/^/  | /' "$dir/err"
  failures=$((failures + 1))
fi

((failures == 0))
