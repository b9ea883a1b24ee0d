#!/usr/bin/env bash
# Sets everything up and runs every test:
#   1. the Linux build (Qt) and all its tests, the Debian package made and
#      checked among them;
#   2. the same with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the form reader under libFuzzer: its corpus, then a minute of fuzzing;
#   4. 32-bit Linux (headless) under qemu-i386: its tests, and its traces
#      against the host's, byte for byte;
#   5. Windows x86_64 and i686: built with mingw-w64, tested under Wine on a
#      virtual display (where a machine cannot run 32-bit code, the i686
#      tests report as skipped, saying so), and each one's zip made and
#      checked;
#   6. WebAssembly: the frame driver and the unit tests under node, its
#      traces against the host's, byte for byte, and the page's zip; then
#      the program's page in each browser engine (Chromium, Firefox,
#      WebKitGTK), end to end against the host's pictures, and the
#      conformance suite as a page in Chromium and Firefox.
#   scripts/test.sh            all of it
#   scripts/test.sh --quick    the Linux build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac

if ((quick)); then bash scripts/setup.sh; else bash scripts/setup.sh --all; fi
jobs=$(nproc)
host_frames=$PWD/build/tools/wirecube-frames

stage() { echo "== $*"; }

# ctest on a virtual X display, for programs that open windows.
ctest_on_display() (
  source scripts/xsession.sh
  trap xsession_stop EXIT
  xsession_start
  ctest "$@"
)

stage "Linux: build and test"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"
((quick)) && exit 0

stage "Linux with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build-sanitize -DWIRECUBE_SANITIZE=ON -DWIRECUBE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

stage "The form reader under libFuzzer"
bash scripts/fuzz.sh 60

stage "32-bit Linux under qemu-i386"
bash scripts/build.sh build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-i686.cmake -DWIRECUBE_BENCH=OFF \
  -DWIRECUBE_HOST_FRAMES="$host_frames"
ctest --test-dir build-i686 --output-on-failure -j "$jobs"

for arch in x86_64 i686; do
  stage "Windows $arch under Wine"
  if ! reason=$(cmake/run-on-wine.sh --can-run "$arch"); then
    echo "The Windows $arch tests will report as skipped: $reason"
  fi
  bash scripts/build.sh "build-win-$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/mingw-$arch.cmake" \
    -DWIRECUBE_BENCH=OFF -DWIRECUBE_HOST_FRAMES="$host_frames"
  ctest_on_display --test-dir "build-win-$arch" --output-on-failure -j "$jobs"
done

stage "WebAssembly under node"
bash scripts/build.sh build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DWIRECUBE_BENCH=OFF \
  -DWIRECUBE_HOST_FRAMES="$host_frames"
# The Windows headers are checked by the Linux build already.
ctest --test-dir build-web --output-on-failure -j "$jobs" -LE 'portability|chromium|firefox|webkit'
for engine in chromium firefox webkit; do
  stage "The page in $engine"
  started=$SECONDS
  ctest --test-dir build-web --output-on-failure -j "$jobs" -L "^$engine\$"
  echo "The page in $engine: $((SECONDS - started)) s"
done
