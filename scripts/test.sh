#!/usr/bin/env bash
# Sets everything up and runs every test: once in a normal build, then once
# more with AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/test.sh            both runs
#   scripts/test.sh --quick    the normal run only
#   scripts/test.sh --sanitize the sanitizer run only
set -euo pipefail
cd "$(dirname "$0")/.."

normal=1
sanitize=1
case "${1:-}" in
  --quick) sanitize=0 ;;
  --sanitize) normal=0 ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--quick|--sanitize]" >&2; exit 2 ;;
esac

bash scripts/setup.sh

jobs=$(nproc)
if ((normal)); then
  echo "== build and test"
  bash scripts/build.sh build
  ctest --test-dir build --output-on-failure -j "$jobs"
fi
if ((sanitize)); then
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  bash scripts/build.sh build-sanitize -DWIRECUBE_SANITIZE=ON -DWIRECUBE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi
