#!/usr/bin/env bash
# The real wirecube-frames process on Linux and the files it writes, where
# only a process of its own can show it: a limit on the size of files with
# SIGXFSZ at its default, a user who may not write the target or its
# folder, and, through strace, the new contents on disk before they
# replace the old, a sync or a rename that fails, and SIGINT mid-write.
#   frames_output_file_test.sh WIRECUBE_FRAMES
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# check NAME STATUS MESSAGE FILE OLD: the status, the one line on standard
# error, FILE byte for byte as OLD, and nothing but FILE in its folder.
check() {
  local name=$1 expected=$2 message=$3 file=$4 old=$5
  [[ $status == "$expected" ]] || fail "$name: status $status, not $expected"
  [[ $(wc -l <"$work/err") == 1 && $(cat "$work/err") == "$message" ]] || fail "$name: said: $(head -c 300 "$work/err")"
  cmp -s "$file" "$old" || fail "$name: the old file was changed"
  [[ $(ls -A "$(dirname "$file")") == "$(basename "$file")" ]] || fail "$name: left: $(ls -A "$(dirname "$file")")"
}

head -c 70000 /dev/urandom >"$work/old"
gif=1
"$exe" --help | grep -q "cannot write GIF" && gif=0

# A write that fails part-way: a limit on the size of files, its signal at
# the default action (which would end the program and leave the unfinished
# file behind).
mkdir "$work/limit"
for format in png gif; do
  ((gif == 0)) && [[ $format == gif ]] && continue
  cp "$work/old" "$work/limit/p.$format"
  (cd "$work/limit" && trap - XFSZ && ulimit -f 4 && exec "$exe" --script "start; tick 60" "--$format" "p.$format") \
    >/dev/null 2>"$work/err"
  status=$?
  check "file-size limit, $format" 1 "wirecube-frames: cannot write \"p.$format\": File too large" \
    "$work/limit/p.$format" "$work/old"
  rm "$work/limit/p.$format"
done

# The superuser may write a read-only file, so a user who may not is made.
as_user=()
if ((EUID == 0)); then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# A read-only target is refused as writing it in place would be.
mkdir "$work/readonly"
cp "$work/old" "$work/readonly/p.png"
chmod 0444 "$work/readonly/p.png"
chmod 0777 "$work" "$work/readonly"
if ! "${as_user[@]}" "$exe" --version >/dev/null 2>&1; then
  echo "SKIP: read-only target: the driver cannot run as another user here (${as_user[*]})"
else
  "${as_user[@]}" "$exe" --script "start; tick" --png "$work/readonly/p.png" >/dev/null 2>"$work/err"
  status=$?
  check "read-only target" 1 "wirecube-frames: cannot write \"$work/readonly/p.png\": Permission denied" \
    "$work/readonly/p.png" "$work/old"
  [[ $(stat -c %a "$work/readonly/p.png") == 444 ]] || fail "read-only target: its mode changed"

  # A file the user may write, in a folder the user may not: nothing can be
  # made beside it, so it is refused rather than written in place.
  mkdir "$work/locked"
  cp "$work/old" "$work/locked/p.png"
  chmod 0666 "$work/locked/p.png"
  chmod 0555 "$work/locked"
  "${as_user[@]}" "$exe" --script "start; tick" --png "$work/locked/p.png" >/dev/null 2>"$work/err"
  status=$?
  check "folder not writable" 1 "wirecube-frames: cannot write \"$work/locked/p.png\": Permission denied" \
    "$work/locked/p.png" "$work/old"
fi

# What strace sees of the system calls, and the faults it injects into
# them. It may not trace here (a container without ptrace).
if ! strace -o /dev/null true 2>/dev/null; then
  echo "SKIP: syncing, failed syncs and renames, a signal mid-write: strace cannot trace here"
else
  # The new contents reach the disk before they replace the old file.
  mkdir "$work/sync"
  cp "$work/old" "$work/sync/p.png"
  (cd "$work/sync" && strace -y -e trace=fsync,fdatasync,rename,renameat,renameat2 -o "$work/sync.log" \
    "$exe" --script "start; tick" --png p.png >/dev/null 2>&1)
  synced=$(grep -n "^fsync([0-9]*<$work/sync/\.wirecube-[a-z0-9]*>) *= 0$" "$work/sync.log" | cut -d: -f1)
  renamed=$(grep -n '^rename[at2]*(.*"\./\.wirecube-[a-z0-9]*", .*"p\.png".*) *= 0$' "$work/sync.log" | cut -d: -f1)
  [[ -n $synced && -n $renamed ]] && ((synced < renamed)) || fail "synced before the rename: $(cat "$work/sync.log")"

  # A sync or a rename that fails: the one line, the old file as it was,
  # and the temporary file removed.
  mkdir "$work/faults"
  for fault in fsync rename,renameat,renameat2; do
    for format in png gif; do
      ((gif == 0)) && [[ $format == gif ]] && continue
      cp "$work/old" "$work/faults/p.$format"
      (cd "$work/faults" && strace -o /dev/null -e inject="$fault":error=EIO \
        "$exe" --script "start; tick 3" "--$format" "p.$format") >/dev/null 2>"$work/err"
      status=$?
      check "$fault failing, $format" 1 "wirecube-frames: cannot write \"p.$format\": Input/output error" \
        "$work/faults/p.$format" "$work/old"
      rm "$work/faults/p.$format"
    done
  done

  # SIGINT (Ctrl+C) in the middle of writing the animation, its first piece
  # already in the temporary file: the program ends as SIGINT ends it, the
  # old file as it was, and nothing left beside it.
  if ((gif == 1)); then
    mkdir "$work/signal"
    cp "$work/old" "$work/signal/p.gif"
    (cd "$work/signal" && strace -o /dev/null -e inject=write:signal=SIGINT:when=3 \
      "$exe" --script "start; tick 600" --gif p.gif) >/dev/null 2>"$work/err"
    status=$?
    [[ $status == 130 && ! -s $work/err ]] || fail "SIGINT mid-write: status $status, said: $(head -c 300 "$work/err")"
    cmp -s "$work/signal/p.gif" "$work/old" || fail "SIGINT mid-write: the old file was changed"
    [[ $(ls -A "$work/signal") == p.gif ]] || fail "SIGINT mid-write: left: $(ls -A "$work/signal")"
  fi
fi

((failed == 0)) && echo "PASS: the files the driver writes"
exit $failed
