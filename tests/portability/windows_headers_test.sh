#!/usr/bin/env bash
# Every header of the platform core and of the program lives beside
# <windows.h>, with Debian's mingw-w64 compiler: no identifier they use is a
# macro of <windows.h> (which would silently rename it in some files and not
# in others), and each compiles included before <windows.h> and after it, so
# none of ours clashes with its C functions and WinMain is declared as
# Windows declares it.
#   windows_headers_test.sh SOURCE_DIR
set -euo pipefail
src=$1
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null || { echo "FAIL: $cxx is not installed (Debian: g++-mingw-w64-x86-64-posix)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src"
headers=(platform/core/*.h geometry/*.h scene/*.h render/*.h app/*.h)
for header in "${headers[@]}"; do
  name=${header//\//_}
  printf '#define NOMINMAX\n#include <windows.h>\n#include "%s"\n' "$header" >"$work/after_$name.cpp"
  printf '#define NOMINMAX\n#include "%s"\n#include <windows.h>\n' "$header" >"$work/before_$name.cpp"
done
# Every identifier outside comments and strings, checked against the macros.
sed -e 's://.*$::' -e 's/"\([^"\\]\|\\.\)*"//g' "${headers[@]}" | grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u |
  awk '{ printf "#ifdef %s\n#error \"%s is a macro of <windows.h>\"\n#endif\n", $1, $1 }' >"$work/macros.inc"
printf '#define NOMINMAX\n#include <windows.h>\n#include "macros.inc"\n' >"$work/macros.cpp"
# The program's entry is declared with the Windows backend's types.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$src" -I"$src/platform/win32/entry" -isystem /usr/include/stb)
failed=0
ls "$work"/*.cpp | xargs -P "$(nproc)" -I{} sh -c '"$0" "$@" {} 2>{}.log || echo {}' "$cxx" "${flags[@]}" >"$work/failed"
while read -r unit; do
  failed=1
  echo "FAIL: $(basename "$unit")"
  head -5 "$unit.log"
done <"$work/failed"
((failed == 0)) && echo "PASS: ${#headers[@]} headers, each before and after <windows.h>"
exit $failed
