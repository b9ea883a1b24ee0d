#!/usr/bin/env bash
# The Windows zip as a user would get it: made by cpack from this build,
# holding exactly the two programs and the note on what each is, with the
# licence and the notices of the code of others in them, each program for
# this architecture and self-contained (it loads only the system's own
# libraries).
#   package_test.sh CPACK CPACK_CONFIG OBJDUMP ARCHITECTURE VERSION
# ARCHITECTURE is what `file` says of the programs: x86-64 or Intel 80386.
set -uo pipefail
cpack=$1 config=$2 objdump=$3 architecture=$4 version=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

if ! "$cpack" -G ZIP --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not make the zip"
  exit 1
fi
zips=("$work"/out/wirecube-"$version"-*.zip)
[[ ${#zips[@]} == 1 && -f ${zips[0]} ]] || { echo "FAIL: expected one zip, found: $(ls "$work/out")"; exit 1; }
zip=${zips[0]}
top=$(basename "$zip" .zip)

# Exactly the two programs and the note, in one folder named for the zip.
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort | tr '\n' ' ')
expected="$top/README.txt $top/wirecube-frames.exe $top/wirecube.exe "
[[ $listed == "$expected" ]] || fail "the zip holds: $listed; expected: $expected"
unzip -q "$zip" -d "$work/unpacked" || fail "unzip"
dir=$work/unpacked/$top

# The system's own libraries only: no runtime DLL of the compiler's.
system_dlls=" KERNEL32.dll USER32.dll GDI32.dll COMDLG32.dll COMCTL32.dll msvcrt.dll ADVAPI32.dll SHELL32.dll "
for program in wirecube.exe wirecube-frames.exe; do
  [[ -f $dir/$program ]] || continue
  description=$(file -b "$dir/$program")
  [[ $description == PE32*"$architecture"* ]] || fail "$program is $description"
  for dll in $("$objdump" -p "$dir/$program" | awk '/DLL Name:/ { print $3 }'); do
    [[ ${system_dlls,,} == *" ${dll,,} "* ]] || fail "$program needs $dll, which Windows does not have"
  done
done
[[ $(file -b "$dir/wirecube.exe") == *"(GUI)"* ]] || fail "wirecube.exe is not a GUI program"
[[ $(file -b "$dir/wirecube-frames.exe") == *"(console)"* ]] || fail "wirecube-frames.exe is not a console program"

# The note names the version and says what each program is.
note=$dir/README.txt
grep -q "wirecube $version for Windows" "$note" || fail "README.txt does not name the version $version"
grep -q "^wirecube.exe" "$note" && grep -q "^wirecube-frames.exe" "$note" || fail "README.txt does not describe both programs"
# Then the licence, MIT, word for word, and the notices of what the .exe
# files carry of others: stb_image, the MinGW-w64 runtime with its parts
# under their own terms, and GCC's runtime libraries.
grep -q "under the MIT licence:" "$note" || fail "README.txt does not say the licence is MIT"
license=$(dirname "$0")/../../../LICENSE
[[ $(tr -d '\r' <"$note") == *"$(cat "$license")"* ]] || fail "README.txt does not hold LICENSE word for word"
for notice in "Copyright (c) 2017 Sean Barrett" "Zope Public License 2.1" "Lucent Technologies" \
  "Keith Marshall" "winpthreads" "GCC Runtime Library Exception"; do
  grep -qF "$notice" "$note" || fail "README.txt lacks the notice naming \"$notice\""
done
[[ $(grep -c $'\r$' "$note") == $(wc -l <"$note") ]] || fail "README.txt's lines do not all end in CR LF"

((failed == 0)) && echo "PASS: $(basename "$zip"), $(stat -c %s "$zip") bytes"
exit $failed
