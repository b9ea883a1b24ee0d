#!/usr/bin/env bash
# Fuzzes the form-description reader with libFuzzer (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/.
#   scripts/fuzz.sh            replay the committed corpus, then fuzz 60 s
#   scripts/fuzz.sh SECONDS    fuzz for that long instead
# New inputs go to build-fuzz/tests/fuzz/new_corpus; crashes, leaks and hangs
# to build-fuzz/tests/fuzz/ as crash-*, leak-* or timeout-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
werror=OFF
if [[ "${CI:-}" == "true" ]]; then werror=ON; fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWIRECUBE_FUZZ=ON -DWIRECUBE_TESTS=OFF -DWIRECUBE_BENCH=OFF -DWIRECUBE_BACKEND=headless \
  -DWIRECUBE_FUZZ_SECONDS="$seconds" -DWIRECUBE_WERROR=$werror >/dev/null
cmake --build build-fuzz --target form_reader_fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure
