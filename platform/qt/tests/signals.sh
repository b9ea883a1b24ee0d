# Waiting for the program to be ready for the signals that end a session,
# rather than for a time; sourced by the Qt tests that send them.
#   takes_end_signals PID            whether PID catches SIGTERM, SIGINT
#                                    and SIGHUP yet (bits 15, 2 and 1 of
#                                    its caught-signal mask)
#   wait_for_end_signals PID [S]     waits up to S seconds (60) for that,
#                                    while PID runs

takes_end_signals() {
  local mask
  # A child not yet past its exec is still this shell, with the shell's own
  # handlers for these signals (it has an exit trap).
  [[ $(readlink "/proc/$1/exe" 2>/dev/null) != "$(readlink "/proc/$$/exe")" ]] || return 1
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask & 0x4003) == 0x4003))
}

wait_for_end_signals() {
  local deadline=$((SECONDS + ${2:-60}))
  until takes_end_signals "$1"; do
    if ! kill -0 "$1" 2>/dev/null || ((SECONDS >= deadline)); then return 1; fi
    sleep 0.05
  done
}
