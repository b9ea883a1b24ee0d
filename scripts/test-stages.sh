# shellcheck shell=bash
# What each stage of scripts/test.sh runs. The runner starts every stage as
# a bash process of its own, set -euo pipefail, that sources this file and
# calls stage_NAME at its top level: so the stage's first failing command
# ends it, with that command's status. A new stage is one stage_NAME
# function here and its name in scripts/test.sh's lists.
#   prepare STAGE...   what those stages need before any of them runs

jobs=$(nproc)
host_frames=$PWD/build/tools/wirecube-frames

# The Linux build's tests that run the program on Weston.
wayland_tests='^e2e\.wayland\.'

prepare() {
  local s everything=0 frames=0
  for s; do
    case $s in
      unit | linux) ;;
      i686 | aarch64 | windows | web) everything=1 frames=1 ;;
      *) everything=1 ;;
    esac
  done
  if ((everything)); then
    bash scripts/setup.sh --all
  else
    bash scripts/setup.sh
  fi
  if ((frames)); then
    echo "== the host's frame driver"
    bash scripts/build.sh build --target wirecube-frames
  fi
}

# ctest in build tree DIR with the given arguments, then why it skipped
# what it skipped (say_skips).
run_tests() {
  local dir=$1
  shift
  rm -f "$dir/Testing/Temporary/LastJUnit.xml"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit Testing/Temporary/LastJUnit.xml "$@"
  say_skips "$dir"
}

# The same on a virtual X display, for programs that open windows.
run_tests_on_display() (
  # shellcheck source=scripts/xsession.sh
  source scripts/xsession.sh
  trap xsession_stop EXIT
  xsession_start
  run_tests "$@"
)

# One line "== Skipped in DIR: TEST [and N more]: WHY" for each reason the
# last ctest run in build tree DIR ($1) skipped tests; the runner shows these lines in
# its table. The reason is what the test printed: "skipped: WHY" or
# "SKIP: WHY" from a script, the line after "FILE:LINE: Skipped" from
# GoogleTest.
say_skips() {
  local junit=$1/Testing/Temporary/LastJUnit.xml
  # ctest writes none when no test matched.
  [[ -f $junit ]] || return 0
  awk -v dir="$1" '
    function unescape(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
      gsub(/&amp;/, "\\&", s)
      return s
    }
    function found(why) {
      why = unescape(why)
      if (!(why in count)) { order[++reasons] = why; first[why] = name }
      count[why]++
      done = 1
    }
    /<testcase / {
      match($0, /name="[^"]*"/)
      name = unescape(substr($0, RSTART + 6, RLENGTH - 7))
      skipped = output = done = next_is_why = 0
      next
    }
    /<skipped / { skipped = 1 }
    skipped && !done && /<system-out>/ { output = 1; sub(/.*<system-out>/, "") }
    output && !done {
      line = $0
      sub(/<\/system-out>.*/, "", line)
      if (next_is_why) found(line)
      else if (line ~ /: Skipped$/) next_is_why = 1
      else if (line ~ /^(skipped|SKIP): /) { sub(/^[^:]*: /, "", line); found(line) }
    }
    /<\/system-out>/ { output = 0 }
    /<\/testcase>/ && skipped && !done { found("its output gives no reason") }
    END {
      for (i = 1; i <= reasons; i++) {
        why = order[i]
        more = count[why] > 1 ? " and " count[why] - 1 " more" : ""
        printf "== Skipped in %s: %s%s: %s\n", dir, first[why], more, why
      }
    }
  ' "$junit"
}

stage_unit() {
  bash scripts/build.sh build --target wirecube_unit_tests
  run_tests build -L unit
}

stage_linux() {
  bash scripts/build.sh build
  run_tests build -E "$wayland_tests"
}

stage_wayland() {
  bash scripts/build.sh build
  run_tests build -R "$wayland_tests"
}

stage_sanitize() {
  bash scripts/build.sh build-sanitize -DWIRECUBE_SANITIZE=ON -DWIRECUBE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    run_tests build-sanitize
  echo "== The form reader under libFuzzer"
  bash scripts/fuzz.sh 60
}

stage_i686() {
  bash scripts/build.sh build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-i686.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  run_tests build-i686
}

stage_aarch64() {
  bash scripts/build.sh build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-aarch64.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  run_tests build-aarch64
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
    # Where Wine itself crashed and a test was run again (cmake/run-on-wine.sh):
    # ctest shows no output of a test that passed, so the log says it here.
    rm -f "build-win-$arch"/wine-prefix*.crashes
    # The tests that show windows run alone: a Wine program starting beside
    # them can take the display's activation from their window for a
    # moment, and a key pressed then is lost.
    run_tests_on_display "build-win-$arch" -LE 'seam|widget|e2e'
    run_tests_on_display "build-win-$arch" -L 'seam|widget|e2e' -j 1
    cat "build-win-$arch"/wine-prefix*.crashes 2>/dev/null || true
  done
}

stage_web() {
  bash scripts/build.sh build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DWIRECUBE_BENCH=OFF \
    -DWIRECUBE_HOST_FRAMES="$host_frames"
  # The Windows headers are checked by the Linux build already.
  run_tests build-web -LE 'portability|chromium|firefox|webkit'
  local engine started
  for engine in chromium firefox webkit; do
    echo "== The page in $engine"
    started=$SECONDS
    run_tests build-web -L "^$engine\$"
    echo "The page in $engine: $((SECONDS - started)) s"
  done
}
