#!/usr/bin/env bash
# scripts/test.sh on stub stages, in a folder of its own beside a copy of
# it: a stage ends at its first failing step, with that step's status,
# however the steps after it would go, and then the command fails and its
# table names the stage FAILED; a stage that skips something says why in
# its log and in the table, as scripts/test-stages.sh finds it in ctest's
# report. Every stage of "all" needs a stub here.
#   stage_runner_test.sh SCRIPTS/TEST.SH
set -euo pipefail
runner=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$runner" "$work/scripts/test.sh"
cat >"$work/scripts/test-stages.sh" <<'STAGES'
# Each stub fails the way a real stage can, and has a step after the
# failing one that would pass.
prepare() { :; }
step() { echo "step: $1"; }
fails() {
  echo "fails: $1"
  return "$2"
}
on_display() (fails "the tests on the display" 4)
stage_unit() {
  fails "the build" 2
  step "the unit tests"
}
stage_linux() {
  step "the build"
  echo "== Skipped in build: frames.process_failures and 2 more: no second process here"
  step "the tests"
}
stage_wayland() {
  on_display
  step "after the display"
}
stage_sanitize() {
  step "the build"
  fails "the tests under the sanitizers" 8
  step "the fuzzer"
}
stage_i686() {
  fails "the tests" 3 | cat
  step "after the pipe"
}
stage_aarch64() {
  fails "the build" 7
  step "the tests"
}
stage_windows() {
  local arch
  for arch in x86_64 i686; do
    if [[ $arch == x86_64 ]]; then fails "the $arch tests" 5; fi
    step "the $arch tests"
  done
}
stage_web() {
  fails "the tests under node" 6
  local engine
  for engine in chromium firefox webkit; do step "the page in $engine"; done
}
STAGES

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check STAGES STATUS [STAGE VERDICT LAST_LOG_LINE]...: scripts/test.sh
# STAGES exits with STATUS, its table has a row for each STAGE given and no
# other, saying VERDICT, and that stage's log ends with LAST_LOG_LINE.
check() {
  local run=$1 expected=$2 status=0 out=$work/$1.out before=$failures
  shift 2
  (cd "$work" && bash scripts/test.sh "$run") >"$out" 2>&1 || status=$?
  ((status == expected)) || fail "scripts/test.sh $run exited $status, not $expected"
  local table rows="" stage verdict last row
  table=$(sed -n '/^== Stage times/,$p' "$out")
  while (($#)); do
    stage=$1 verdict=$2 last=$3
    shift 3
    rows+="$stage "
    row=$(grep -E "^  $stage +[0-9]+:[0-9]{2}  " <<<"$table") || true
    [[ $row == *"  $verdict" ]] || fail "$run: the table's row for $stage is \"$row\", not \"... $verdict\""
    [[ $(tail -1 "$work/build-logs/$stage.log") == "$last" ]] ||
      fail "$run: the log of $stage does not end with \"$last\""
  done
  [[ $(grep -E '^  [a-z0-9]+ +[0-9]+:[0-9]{2}  ' <<<"$table" | awk '{printf "%s ", $1}') == "$rows" ]] ||
    fail "$run: the table has other rows than $rows"
  ((failures == before)) || { echo "scripts/test.sh $run printed:"; cat "$out"; }
}

check unit 1 \
  unit "FAILED (status 2)" "fails: the build"

check all 1 \
  linux passed "step: the tests" \
  wayland "FAILED (status 4)" "fails: the tests on the display" \
  windows "FAILED (status 5)" "fails: the x86_64 tests" \
  web "FAILED (status 6)" "fails: the tests under node" \
  sanitize "FAILED (status 8)" "fails: the tests under the sanitizers" \
  i686 "FAILED (status 3)" "fails: the tests" \
  aarch64 "FAILED (status 7)" "fails: the build"
sed -n '/^  linux /{n;p}' "$work/all.out" | grep -qx ' *skipped in build: frames.process_failures and 2 more: no second process here' ||
  fail "all: the table does not say under linux what it skipped and why"

# The reasons a stage gives, from what its tests printed, as ctest's JUnit
# report keeps it: one line a reason, in the order first met.
mkdir -p "$work/build/Testing/Temporary"
cat >"$work/build/Testing/Temporary/LastJUnit.xml" <<'JUNIT'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="6" failures="0" disabled="0" skipped="4" hostname="" time="0">
	<testcase name="Links.Kept" classname="Links.Kept" time="0.002" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>Running main() from ./googletest/src/gtest_main.cc
[ RUN      ] Links.Kept
/src/tests/tools/frames_output_file_test.cpp:54: Skipped
this system makes no symbolic links here
[  SKIPPED ] Links.Kept (0 ms)
[  SKIPPED ] 1 test, listed below:
</system-out>
	</testcase>
	<testcase name="Passes.Anyway" classname="Passes.Anyway" time="0.002" status="run">
		<system-out>skipped: nothing, it ran
</system-out>
	</testcase>
	<testcase name="frames.traces_match_host" classname="frames.traces_match_host" time="0.001" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>skipped: Wine &amp; its &quot;wine64&quot; &lt;loader&gt; are not installed
</system-out>
	</testcase>
	<testcase name="Links.Replaced" classname="Links.Replaced" time="0.002" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/tests/tools/frames_output_file_test.cpp:161: Skipped
this system makes no symbolic links here
</system-out>
	</testcase>
	<testcase name="e2e.wayland.spins" classname="e2e.wayland.spins" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>SKIP: weston, the compositor these tests run the program on, is not installed
</system-out>
	</testcase>
	<testcase name="silent" classname="silent" time="0.001" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out></system-out>
	</testcase>
</testsuite>
JUNIT
said=$(cd "$work" && bash -euo pipefail -c 'source "$1"; say_skips build' _ "$(dirname "$runner")/test-stages.sh")
expected='== Skipped in build: Links.Kept and 1 more: this system makes no symbolic links here
== Skipped in build: frames.traces_match_host: Wine & its "wine64" <loader> are not installed
== Skipped in build: e2e.wayland.spins: weston, the compositor these tests run the program on, is not installed
== Skipped in build: silent: its output gives no reason'
[[ $said == "$expected" ]] || fail "say_skips says:"$'\n'"$said"$'\n'"not:"$'\n'"$expected"

exit $((failures > 0))
