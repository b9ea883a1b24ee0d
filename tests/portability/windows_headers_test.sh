#!/usr/bin/env bash
# Every header of the platform core and of the program lives beside
# <windows.h>, with Debian's mingw-w64 compiler and no backend's include
# path: no identifier they use is a macro of <windows.h> (which would
# silently rename it in some files and not in others); each compiles on its
# own after <windows.h>; and all of them compile before it, so none of ours
# clashes with its declarations and WinMain is declared as Windows declares
# it. <windows.h> is most of every compile, so it is compiled once, ahead.
#   windows_headers_test.sh SOURCE_DIR
set -euo pipefail
src=$1
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null || { echo "FAIL: $cxx is not installed (Debian: g++-mingw-w64-x86-64-posix)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src"
headers=(platform/core/*.h geometry/*.h scene/*.h render/*.h app/*.h)
flags=(-std=c++20 -Winvalid-pch -Wall -Wextra -Werror -I"$src" -isystem /usr/include/stb)

printf '#define NOMINMAX\n#include <windows.h>\n' >"$work/windows_first.h"
"$cxx" "${flags[@]}" -x c++-header "$work/windows_first.h" -o "$work/windows_first.h.gch"
for header in "${headers[@]}"; do
  printf '#include "windows_first.h"\n#include "%s"\n' "$header" >"$work/after_${header//\//_}.cpp"
done
{
  printf '#define NOMINMAX\n'
  printf '#include "%s"\n' "${headers[@]}"
  printf '#include <windows.h>\n'
} >"$work/before_all.cpp"
# Every identifier outside comments and strings, checked against the macros.
sed -e 's://.*$::' -e 's/"\([^"\\]\|\\.\)*"//g' "${headers[@]}" | grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u |
  awk '{ printf "#ifdef %s\n#error \"%s is a macro of <windows.h>\"\n#endif\n", $1, $1 }' >"$work/macros.inc"
printf '#include "windows_first.h"\n#include "macros.inc"\n' >"$work/macros.cpp"

failed=0
ls "$work"/*.cpp | xargs -P "$(nproc)" -I{} sh -c '"$0" "$@" -fsyntax-only -I"$(dirname {})" {} 2>{}.log || echo {}' \
  "$cxx" "${flags[@]}" >"$work/failed"
while read -r unit; do
  failed=1
  echo "FAIL: $(basename "$unit")"
  head -5 "$unit.log"
done <"$work/failed"
((failed == 0)) && echo "PASS: ${#headers[@]} headers, each after <windows.h>, all before it"
exit $failed
