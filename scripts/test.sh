#!/usr/bin/env bash
# Sets everything up and runs the tests, in stages that can be run alone:
#   scripts/test.sh              every stage (what CI runs)
#   scripts/test.sh STAGE...     only those stages
#   scripts/test.sh --help       lists the stages
# Each stage writes its output to build-logs/STAGE.log; a stage that fails
# shows its log, and the end shows how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'EOF'
usage: scripts/test.sh [STAGE...]     (no stage: all of them)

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
windows, web) start as soon as it is built. WIRECUBE_TEST_JOBS stages run
at once (2 by default).
EOF
}

all_stages=(linux wayland sanitize i686 aarch64 windows web)
stages=()
for arg in "$@"; do
  case $arg in
    -h | --help) usage; exit 0 ;;
    --quick) stages+=(linux) ;;
    all) stages+=("${all_stages[@]}") ;;
    unit | linux | wayland | sanitize | i686 | aarch64 | windows | web) stages+=("$arg") ;;
    *) echo "scripts/test.sh: no stage \"$arg\" (scripts/test.sh --help lists them)" >&2; exit 2 ;;
  esac
done
((${#stages[@]})) || stages=("${all_stages[@]}")
wants() { [[ " ${stages[*]} " == *" $1 "* ]]; }

if wants sanitize || wants i686 || wants aarch64 || wants windows || wants web || wants wayland; then
  bash scripts/setup.sh --all
else
  bash scripts/setup.sh
fi
jobs=$(nproc)
host_frames=$PWD/build/tools/wirecube-frames
logs=$PWD/build-logs
mkdir -p "$logs"

# ctest on a virtual X display, for programs that open windows.
ctest_on_display() (
  source scripts/xsession.sh
  trap xsession_stop EXIT
  xsession_start
  ctest "$@"
)

# The Linux build's tests that run the program on Weston.
wayland_tests='^e2e\.wayland\.'

stage_unit() {
  bash scripts/build.sh build --target wirecube_unit_tests
  ctest --test-dir build --output-on-failure -j "$jobs" -L unit
}

stage_linux() {
  bash scripts/build.sh build
  ctest --test-dir build --output-on-failure -j "$jobs" -E "$wayland_tests"
}

stage_wayland() {
  bash scripts/build.sh build
  ctest --test-dir build --output-on-failure -j "$jobs" -R "$wayland_tests"
}

stage_sanitize() {
  bash scripts/build.sh build-sanitize -DWIRECUBE_SANITIZE=ON -DWIRECUBE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
  echo "== The form reader under libFuzzer"
  bash scripts/fuzz.sh 60
}

stage_i686() {
  bash scripts/build.sh build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-i686.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  ctest --test-dir build-i686 --output-on-failure -j "$jobs"
}

stage_aarch64() {
  bash scripts/build.sh build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-aarch64.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  ctest --test-dir build-aarch64 --output-on-failure -j "$jobs"
}

stage_windows() {
  local arch reason
  for arch in x86_64 i686; do
    echo "== Windows $arch under Wine"
    if ! reason=$(cmake/run-on-wine.sh --can-run "$arch"); then
      echo "The Windows $arch tests will report as skipped: $reason"
    fi
    bash scripts/build.sh "build-win-$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/mingw-$arch.cmake" \
      -DWIRECUBE_BENCH=OFF -DWIRECUBE_HOST_FRAMES="$host_frames"
    ctest_on_display --test-dir "build-win-$arch" --output-on-failure -j "$jobs"
  done
}

stage_web() {
  bash scripts/build.sh build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  # The Windows headers are checked by the Linux build already.
  ctest --test-dir build-web --output-on-failure -j "$jobs" -LE 'portability|chromium|firefox|webkit'
  local engine started
  for engine in chromium firefox webkit; do
    echo "== The page in $engine"
    started=$SECONDS
    ctest --test-dir build-web --output-on-failure -j "$jobs" -L "^$engine\$"
    echo "The page in $engine: $((SECONDS - started)) s"
  done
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

declare -A took result
format_time() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

run_stage() {
  local s=$1 start=$SECONDS status=0
  echo "== $s: started ($(date +%H:%M:%S)), log in build-logs/$s.log"
  (set -euo pipefail; "stage_$s") >"$logs/$s.log" 2>&1 || status=$?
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
if wants i686 || wants aarch64 || wants windows || wants web; then
  echo "== the host's frame driver"
  bash scripts/build.sh build --target wirecube-frames
fi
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
      if ((status == 0)); then verdict=passed; else verdict=FAILED; failed=1; fi
      printf '  %-9s %6s  %s\n' "$s" "$(format_time "$seconds")" "$verdict"
    else
      printf '  %-9s %6s  %s\n' "$s" "" "not run (an earlier stage of its lane failed)"
      failed=1
    fi
  done
done
printf '  %-9s %6s\n' total "$(format_time $((SECONDS - start)))"
exit "$failed"
