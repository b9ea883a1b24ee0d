#!/usr/bin/env bash
# Configures and builds one build tree:
#   scripts/build.sh <dir> [cmake options...] [--target TARGET]...
# Without --target, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
configure=()
targets=()
while (($#)); do
  case $1 in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
werror=OFF
if [[ "${CI:-}" == "true" ]]; then werror=ON; fi
cmake -S . -B "$dir" -G Ninja -DWIRECUBE_WERROR=$werror "${configure[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
