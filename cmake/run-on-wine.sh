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
# program's.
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
loader=$(loader_for $arch)

if [[ ! -f $WINEPREFIX/system.reg ]]; then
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
/usr/lib/wine/wineserver -p60 </dev/null >/dev/null 2>&1 || true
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
status=0
(
  [[ -f /dev/stdout ]] || exec >"$output"
  [[ -f /dev/stderr ]] || exec 2>"$errors"
  exec "$loader" "${desktop[@]}" "$program" "$@"
) || status=$?
[[ -f /dev/stdout ]] || cat "$output"
[[ -f /dev/stderr ]] || cat "$errors" >&2
exit $status
