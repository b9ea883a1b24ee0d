#!/usr/bin/env bash
# Sets everything up and runs the tests, in stages that can be run alone:
#   scripts/test.sh              every stage (what CI runs)
#   scripts/test.sh STAGE...     only those stages
#   scripts/test.sh --help       lists the stages and the options
# Each stage writes its output to build-logs/STAGE.log; a stage that fails
# shows its log, and the end shows how long each stage took and what it
# skipped. What each stage runs is in scripts/test-stages.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'EOF'
usage: scripts/test.sh [--quick] [STAGE...]     (no stage: all of them)

Options:
  -h, --help  this text
  --quick     the linux stage, as if named

Stages:
  unit       the Linux build's unit tests (geometry, scene, core, renderer,
             main window, frame driver): the quickest check
  linux      the Linux build (Qt) and all its tests on X11: unit, the
             conformance suite, widgets, end to end, the Debian package
  wayland    the Linux program end to end as a native Wayland client of
             Weston
  sanitize   the Linux build and its tests under AddressSanitizer and
             UndefinedBehaviorSanitizer, then the form reader under libFuzzer
  i686       32-bit Linux under qemu-i386: its tests, its traces against the
             host's
  aarch64    64-bit ARM Linux under qemu-aarch64: its tests, its traces
             against the host's
  windows    Windows x86_64 and i686, built with mingw-w64 and tested under
             Wine; each one's zip
  web        WebAssembly: the frame driver and the unit tests under node, the
             page in Chromium, Firefox and WebKit, the page's zip
  all        every stage above

The stages that compare with the host's frame driver (i686, aarch64,
windows, web) start as soon as it is built.

Environment:
  WIRECUBE_TEST_JOBS  how many stages run at once (2 by default; 1 on a
                      machine busy with other work)

Each stage's output is in build-logs/STAGE.log; the table at the end gives
each stage's time, whether it passed, and why it skipped what it skipped.
EOF
}

all_stages=(linux wayland sanitize i686 aarch64 windows web)
stages=()
for arg in "$@"; do
  case $arg in
    -h | --help) usage; exit 0 ;;
    --quick) stages+=(linux) ;;
    all) stages+=("${all_stages[@]}") ;;
    *)
      if [[ " unit ${all_stages[*]} " != *" $arg "* ]]; then
        echo "scripts/test.sh: no stage \"$arg\" (scripts/test.sh --help lists them)" >&2
        exit 2
      fi
      stages+=("$arg")
      ;;
  esac
done
((${#stages[@]})) || stages=("${all_stages[@]}")
wants() { [[ " ${stages[*]} " == *" $1 "* ]]; }

logs=$PWD/build-logs
mkdir -p "$logs"

# A stage (and what comes before them all) runs as a bash process of its
# own, so that set -e holds in it: in a function called where its status is
# tested (cmd || ..., if cmd), bash ignores set -e however often it is set.
in_own_bash() {
  bash -euo pipefail -c 'source scripts/test-stages.sh; "$@"' stage "$@"
}

# The stages that share the Linux build tree run one after another, in one
# lane; every other stage is a lane of its own.
lanes=()
linux_lane=""
for s in unit linux wayland; do
  # The linux stage runs the unit tests too.
  [[ $s == unit ]] && wants linux && continue
  wants "$s" && linux_lane+="${linux_lane:+ }$s"
done
[[ -n $linux_lane ]] && lanes+=("$linux_lane")
for s in windows web sanitize i686 aarch64; do wants "$s" && lanes+=("$s"); done

format_time() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

run_stage() {
  local s=$1 start=$SECONDS status=0
  echo "== $s: started ($(date +%H:%M:%S)), log in build-logs/$s.log"
  in_own_bash "stage_$s" >"$logs/$s.log" 2>&1 || status=$?
  local seconds=$((SECONDS - start))
  echo "$seconds $status" >"$logs/$s.result"
  if ((status == 0)); then
    echo "== $s: passed in $(format_time "$seconds")"
  else
    echo "== $s: FAILED (status $status) in $(format_time "$seconds"); its log:"
    cat "$logs/$s.log"
    echo "== end of the $s log"
  fi
  return "$status"
}

# A lane's stages in order; a failed stage ends its lane.
run_lane() {
  local s
  for s in $1; do run_stage "$s" || return 1; done
}

start=$SECONDS
rm -f "$logs"/*.result
in_own_bash prepare "${stages[@]}"
parallel=${WIRECUBE_TEST_JOBS:-2}
running=0
for lane in "${lanes[@]}"; do
  if ((running >= parallel)); then
    wait -n || true
    running=$((running - 1))
  fi
  run_lane "$lane" &
  running=$((running + 1))
done
wait || true

echo "== Stage times (wall clock; stages ran side by side)"
failed=0
for lane in "${lanes[@]}"; do
  for s in $lane; do
    if [[ -f $logs/$s.result ]]; then
      read -r seconds status <"$logs/$s.result"
      if ((status == 0)); then verdict=passed; else verdict="FAILED (status $status)"; failed=1; fi
      printf '  %-9s %6s  %s\n' "$s" "$(format_time "$seconds")" "$verdict"
      # What the stage skipped and why, as its log says.
      sed -n 's/^== Skipped /            skipped /p' "$logs/$s.log"
    else
      printf '  %-9s %6s  %s\n' "$s" "" "not run (an earlier stage of its lane failed)"
      failed=1
    fi
  done
done
printf '  %-9s %6s\n' total "$(format_time $((SECONDS - start)))"
exit "$failed"
