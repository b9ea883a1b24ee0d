#!/usr/bin/env bash
# Runs a Windows program under Wine, for CTest's cross-compiling emulator.
#   run-on-wine.sh PREFIX PROGRAM.exe [ARGS...]
#   run-on-wine.sh --can-run x86|x86_64   exits 0 if such programs can run
#                                         here, else prints why and exits 1
# Debian's wine command starts the 32-bit loader even for 64-bit programs,
# which fails where the kernel runs no 32-bit code, so the loader is chosen
# here from the program's own header. The prefix is made at first use, and
# a Wine server stays up a minute after the last program so that each test
# does not pay for starting one. WIRECUBE_WINE_LOGPIXELS, when set, is the
# display's resolution in dots per inch that the prefix gives its programs
# (the user's LogPixels setting). WIRECUBE_WINE_DESKTOP, when set to
# WIDTHxHEIGHT, runs the program in a Wine virtual desktop of that size, an
# X window named "wirecube - Wine desktop" in which Wine draws the frames and
# no window manager takes part; the status is then the desktop's, not the
# program's. A run in which Wine itself crashes is reported as such on the
# standard error and in PREFIX.crashes, and run once more where that loses
# nothing: the second run's status is the result. WIRECUBE_WINE_LOADER,
# when set, is run in place of Wine's loader, and no Wine server is started:
# the runner's own test uses it.
set -euo pipefail
loader_for() {
  case $1 in
    x86_64) echo /usr/lib/wine/wine64 ;;
    *) echo /usr/lib/wine/wine ;;
  esac
}
if [[ $1 == --can-run ]]; then
  loader=$(loader_for "$2")
  if [[ ! -x $loader ]]; then
    echo "Wine for $2 is not installed"
    exit 1
  fi
  if ! "$loader" --version >/dev/null 2>&1; then
    echo "this machine cannot run 32-bit code: its kernel does not run 32-bit programs"
    exit 1
  fi
  exit 0
fi

export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
program=$2
shift 2
# The machine field of the PE header: 0x8664 for x86_64.
pe=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
machine=$(od -An -tx1 -j $((pe + 4)) -N2 "$program" | tr -d ' ')
arch=x86
[[ $machine == 6486 ]] && arch=x86_64
loader=${WIRECUBE_WINE_LOADER:-$(loader_for $arch)}

if [[ -z ${WIRECUBE_WINE_LOADER:-} && ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
      /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
      /usr/lib/wine/wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# Wine's own processes that a program starts (the server, its services, the
# desktop) outlive it and would hold the caller's pipes open, and CTest
# waits for those to close: they get none, and the program's output comes
# back through files. A stream that is a file already is given to the
# program as it is, so that it sees the very file its caller redirected it
# to.
[[ -n ${WIRECUBE_WINE_LOADER:-} ]] || /usr/lib/wine/wineserver -p60 </dev/null >/dev/null 2>&1 || true
if [[ -n ${WIRECUBE_WINE_LOGPIXELS:-} && $(cat "$WINEPREFIX/logpixels" 2>/dev/null) != "$WIRECUBE_WINE_LOGPIXELS" ]]; then
  /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$WIRECUBE_WINE_LOGPIXELS" /f \
    </dev/null >/dev/null 2>&1
  echo "$WIRECUBE_WINE_LOGPIXELS" >"$WINEPREFIX/logpixels"
fi
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
desktop=()
if [[ -n ${WIRECUBE_WINE_DESKTOP:-} ]]; then desktop=(explorer "/desktop=wirecube,$WIRECUBE_WINE_DESKTOP"); fi
# A Windows program's own fault ends it with its exception code (an access
# violation gives status 5); a loader killed by a Unix signal is Wine's own
# crash. Wine 8's 32-bit loader has one at exit: a thread still starting
# when the process ends (GoogleTest starts one on Windows, to watch the main
# thread) gets the signal that ends it before Wine has recorded its %gs,
# and the handler, loading that register as 0, faults in glibc. Such a run
# is reported and, where nothing is lost by it, run again once: its input
# is no pipe or file that the first run may have read, and its output is
# collected here, not written by the program straight to its caller's file.
wine_signal() {
  case $1 in
    132) echo SIGILL ;;
    134) echo SIGABRT ;;
    135) echo SIGBUS ;;
    136) echo SIGFPE ;;
    139) echo SIGSEGV ;;
    *) return 1 ;;
  esac
}
run_once() {
  local status=0
  (
    [[ -f /dev/stdout ]] || exec >"$output"
    [[ -f /dev/stderr ]] || exec 2>"$errors"
    exec "$loader" "${desktop[@]}" "$program" "$@"
  ) || status=$?
  [[ -f /dev/stdout ]] || cat "$output"
  [[ -f /dev/stderr ]] || cat "$errors" >&2
  return $status
}
# So is a run that ends in failure without a word, not even the first line
# that every test program prints at once: under load Wine sometimes fails
# to start a program at all (seen as status 1 in 0.05 s).
silent_failure() { ((status != 0)) && [[ ! -f /dev/stdout && ! -f /dev/stderr && ! -s $output && ! -s $errors ]]; }
# How the last run failed, where that was Wine's doing; else status 1.
wine_failure() {
  local signal
  if signal=$(wine_signal $status); then
    echo "killed by $signal"
  elif silent_failure; then
    echo "ended without printing anything"
  else
    return 1
  fi
}
status=0
run_once "$@" || status=$?
what=$(wine_failure) || exit $status
# What the program had said of itself when Wine crashed: GoogleTest's count
# of the tests passed and, where some failed, of those.
verdict=$(grep -a -E '^\[  (PASSED  \] [0-9]+ tests?\.|FAILED  \] [0-9]+ tests?, listed below)' "$output" 2>/dev/null |
  paste -sd ';' -) || true
if [[ -f /dev/stdout ]]; then
  when="its output having gone straight to its caller's file"
elif [[ -n $verdict ]]; then
  when="after the program had printed its own result, \"$verdict\""
else
  when="before the program had printed a result of its own"
fi
report="Wine crashed: its loader $loader running $program $what (status $status), $when. A Windows program's own fault would end it with its exception code, having printed what it had."
echo "run-on-wine.sh: $report" >&2
echo "$(date '+%F %T') $program ${*:-}: $report" >>"$WINEPREFIX.crashes"
if [[ -n ${desktop[*]} ]]; then
  reason="it ran in a Wine desktop that its caller drives"
elif [[ -f /dev/stdout || -f /dev/stderr ]]; then
  reason="its output went straight to its caller's file"
elif [[ ! -c /dev/stdin ]]; then
  reason="its input may have been read by the first run"
else
  reason=
fi
if [[ -n $reason ]]; then
  echo "run-on-wine.sh: not run again, since $reason: failing with status $status" >&2
  exit $status
fi
echo "run-on-wine.sh: running $program once more; its result stands only if that run ends cleanly" >&2
status=0
run_once "$@" || status=$?
if again=$(wine_failure); then
  echo "run-on-wine.sh: Wine crashed again, $again (status $status): failing" >&2
  echo "$(date '+%F %T') $program ${*:-}: the second run crashed too ($again)" >>"$WINEPREFIX.crashes"
else
  echo "run-on-wine.sh: the second run ended with status $status" >&2
  echo "$(date '+%F %T') $program ${*:-}: the second run ended with status $status" >>"$WINEPREFIX.crashes"
fi
exit $status
