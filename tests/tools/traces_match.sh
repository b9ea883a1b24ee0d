#!/usr/bin/env bash
# The frame driver built for another platform writes exactly what the host's
# writes: every trace (with the scene's vertices) and the picture, byte for
# byte, for the scripts in trace_scripts.txt.
#   traces_match.sh HOST_FRAMES TARGET_FRAMES [EMULATOR...]
set -euo pipefail
host=$1
target=$2
shift 2
emulator=("$@")
scripts="$(dirname "$0")/trace_scripts.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
n=0
while IFS= read -r script; do
  [[ -z $script || $script == \#* ]] && continue
  n=$((n + 1))
  "$host" --vertices --script "$script" --png "$work/host.png" >"$work/host.trace"
  "${emulator[@]}" "$target" --vertices --script "$script" --png "$work/target.png" >"$work/target.trace"
  if ! cmp -s "$work/host.trace" "$work/target.trace"; then
    echo "FAIL: script $n ($script): the traces differ"
    diff "$work/host.trace" "$work/target.trace" | head -5 || true
    failed=1
  elif ! cmp -s "$work/host.png" "$work/target.png"; then
    echo "FAIL: script $n ($script): the pictures differ"
    failed=1
  fi
done <"$scripts"
((failed == 0)) && echo "PASS: $n scripts, traces and pictures identical"
exit $failed
