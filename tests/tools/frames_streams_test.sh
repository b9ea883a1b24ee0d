#!/usr/bin/env bash
# The real wirecube-frames started from a shell, on every build (under its
# emulator: qemu, Wine or node): standard input redirected from the file
# an output names, standard output redirected to it, and names for its
# standard output and, where the system has them, a FIFO as outputs.
#   frames_streams_test.sh WIRECUBE_FRAMES [EMULATOR...]
set -uo pipefail
exe=$1
shift
frames=("$@" "$exe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

script="axis Z; start; tick 2"
printf '%s' "$script" >s.txt
ln -s s.txt link.txt

# An output over the script read on standard input, by its name or through
# a link: refused before anything runs, the script as it was.
for name in s.txt link.txt; do
  "${frames[@]}" --png "$name" <s.txt >out 2>err
  status=$?
  [[ $status == 2 && $(cat err) == "wirecube-frames: --png \"$name\" is the script file on standard input" ]] ||
    fail "--png $name < s.txt: status $status, said: $(head -c 300 err)"
  [[ $(cat s.txt) == "$script" && ! -s out ]] || fail "--png $name < s.txt: the script was overwritten, or it played"
done

# An output over the file standard output is redirected to, by its name or
# through a link: replaced, it would take the trace along. Refused before
# anything runs.
ln -s out.bin link.bin
for name in out.bin link.bin; do
  "${frames[@]}" --script "$script" --png "$name" >out.bin 2>err
  status=$?
  [[ $status == 2 && $(cat err) == "wirecube-frames: --png \"$name\" is the file standard output writes the trace to" ]] ||
    fail "--png $name > out.bin: status $status, said: $(head -c 300 err)"
  [[ ! -s out.bin ]] || fail "--png $name > out.bin: it played"
done

# What the trace and the picture are on their own.
"${frames[@]}" --script "$script" --png picture.png >trace || fail "the reference run failed"
cat trace picture.png >both

# A name for standard output is written through it: after the trace, into
# a pipe, a file or a socket alike, and nothing replaces the file. The
# Windows build takes the names as a Linux shell gives them under Wine.
for name in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
  "${frames[@]}" --script "$script" --png "$name" 2>err | cat >piped
  status=${PIPESTATUS[0]}
  [[ $status == 0 && ! -s err ]] || fail "$name into a pipe: status $status, said: $(head -c 300 err)"
  cmp -s piped both || fail "$name into a pipe: not the trace and then the picture"

  "${frames[@]}" --script "$script" --png "$name" >file 2>err
  status=$?
  [[ $status == 0 && ! -s err ]] || fail "$name into a file: status $status, said: $(head -c 300 err)"
  cmp -s file both || fail "$name into a file: not the trace and then the picture"
done
/usr/bin/python3 - "${frames[@]}" --script "$script" --png /dev/stdout >socket_status 2>err <<'EOF'
import socket, subprocess, sys
mine, its = socket.socketpair()
program = subprocess.Popen(sys.argv[1:], stdout=its)
its.close()
with open("socketed", "wb") as out:
    while chunk := mine.recv(65536):
        out.write(chunk)
print(program.wait())
EOF
[[ $(cat socket_status) == 0 ]] && cmp -s socketed both ||
  fail "/dev/stdout into a socket: status $(cat socket_status), said: $(head -c 300 err)"

# A FIFO is not a regular file: it is written in place, to whoever reads
# it. Windows has none, and Emscripten's files under node write only at an
# offset, which a FIFO refuses.
if [[ $exe != *.exe && $exe != *.js ]]; then
  mkfifo fifo
  "${frames[@]}" --script "$script" --png fifo >/dev/null 2>err &
  writer=$!
  cat fifo >from_fifo
  wait $writer
  status=$?
  [[ $status == 0 ]] && cmp -s from_fifo picture.png || fail "a FIFO: status $status, said: $(head -c 300 err)"
fi

((failed == 0)) && echo "PASS: standard input, and standard output and a FIFO as outputs"
exit $failed
