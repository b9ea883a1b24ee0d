#!/usr/bin/env bash
# The Debian package as a user's system would take it: made by cpack from
# this build, unpacked into a root of its own, its desktop files where the
# desktop looks and valid, its copyright file, changelog and manual pages
# where Debian's policy puts them, its dependencies covering every library
# the programs load, no error or warning from Debian's checker (lintian),
# and the installed program starting and ending cleanly.
#   package_test.sh CPACK CPACK_CONFIG VERSION APP_ID
set -uo pipefail
source "$(dirname "$0")/signals.sh"
cpack=$1 config=$2 version=$3 id=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

if ! "$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
  exit 1
fi
deb=$work/out/wirecube_${version}_amd64.deb
[[ -f $deb ]] || { fail "no $(basename "$deb") among: $(ls "$work/out")"; exit 1; }
root=$work/root
dpkg -x "$deb" "$root" || { fail "dpkg -x"; exit 1; }

# Where the desktop looks: the programs on the PATH, the entry, the icons in
# the hicolor theme at square sizes, the software centre's metadata.
for file in usr/bin/wirecube usr/bin/wirecube-frames usr/share/applications/$id.desktop \
  usr/share/metainfo/$id.metainfo.xml; do
  [[ -f $root/$file ]] || fail "missing /$file"
done
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [[ ! -f $icon ]]; then
    fail "missing the ${size}x${size} icon"
  elif ! file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA"; then
    fail "the ${size}x${size} icon is $(file -b "$icon")"
  fi
done
[[ -e $root/usr/share/pixmaps ]] && fail "a non-square icon is still in /usr/share/pixmaps"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry does not name the icon $id"
grep -qx "StartupWMClass=wirecube" "$root/usr/share/applications/$id.desktop" ||
  fail "the entry does not name the window's class, wirecube"

# The validators: errors fail, pedantic remarks do not.
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

# The licence, MIT, in the metadata and in the copyright file, which is in
# the machine-readable format and also names the licences of the code
# compiled into the programs (stb_image).
grep -q "<project_license>MIT</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's project_license is not MIT"
copyright=$root/usr/share/doc/wirecube/copyright
[[ $(head -n 1 "$copyright" 2>/dev/null) == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "/usr/share/doc/wirecube/copyright is missing or not machine-readable"
for field in "Copyright: 2026 the wirecube authors" "License: MIT" "License: public-domain or MIT" \
  "Files: stb_image.h stb_image_write.h"; do
  grep -qx "$field" "$copyright" 2>/dev/null || fail "the copyright file lacks \"$field\""
done
# The changelog, compressed, opens with this version's entry.
changelog=$(zcat "$root/usr/share/doc/wirecube/changelog.gz" 2>/dev/null | head -n 1)
[[ $changelog == "wirecube ($version) "* ]] || fail "the changelog opens with \"$changelog\", not version $version"

# The manual pages, compressed where man looks, open without a warning,
# name the program and its version, and say what they must: all of
# wirecube-frames' options, its script, its output records, its exit status
# and an example; wirecube's window and its controls.
declare -A says=(
  [wirecube]="Поехали!!!|Вокруг чего|Скорость|Фона|Кубика|SEE ALSO"
  [wirecube-frames]="--script TEXT|--script-file FILE|--vertices|--png FILE|--gif FILE|--version|--help|tick [N]|background RRGGBB|fill LEFT TOP RIGHT BOTTOM COLOR|vert F I X Y Z W|Exit status: 0 done|EXAMPLES|SEE ALSO"
)
for program in wirecube wirecube-frames; do
  page=$root/usr/share/man/man1/$program.1.gz
  if [[ ! -f $page ]]; then
    fail "missing /usr/share/man/man1/$program.1.gz"
    continue
  fi
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err") || fail "man cannot open $program's page"
  [[ -s $work/man.err ]] && fail "man warns on $program's page: $(head -c 300 "$work/man.err")"
  grep -qE "^ *$program +- " <<<"$text" || fail "$program's page does not name it"
  grep -q "^$program $version " <<<"$text" || fail "$program's page is not of version $version"
  IFS='|' read -ra phrases <<<"${says[$program]}"
  for phrase in "${phrases[@]}"; do
    grep -qF -- "$phrase" <<<"$text" || fail "$program's page does not say \"$phrase\""
  done
done

# The package's control fields, and every library the programs need comes
# from a package it depends on.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version is $(dpkg-deb -f "$deb" Version)"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"
[[ -n $(dpkg-deb -f "$deb" Description) ]] || fail "no Description"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Qt's translations for its dialogs, and its Wayland platform for native
# windows on Wayland desktops.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == "qt6-translations-l10n, qt6-wayland" ]] || fail "Recommends is \"$recommends\""
for program in wirecube wirecube-frames; do
  for library in $(objdump -p "$root/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64/ { print $NF; exit }')
    owner=$( { dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null; } | head -n 1 | cut -d: -f1)
    if [[ -z $owner ]]; then
      fail "$program needs $library, which no installed package provides"
    elif [[ ", $depends," != *", $owner "* && ", $depends," != *", $owner,"* ]]; then
      fail "$program needs $library from $owner, which is not in Depends"
    fi
  done
done

# Debian's own checker: no error and no warning. Its pedantic and
# informational remarks are shown, not failed on. --no-cfg: a user's own
# lintian settings change nothing here.
lintian_report=$(lintian --no-cfg --fail-on error,warning --pedantic --display-info "$deb" 2>&1)
lintian_status=$?
grep -v "running with root privileges" <<<"$lintian_report"
((lintian_status == 0)) || fail "lintian (status $lintian_status) reports an error or a warning"

# The installed programs run: the frame driver says its version, and the
# program starts on the offscreen platform and ends with status 0 when its
# session ends it.
[[ $("$root/usr/bin/wirecube-frames" --version) == "wirecube-frames $version" ]] ||
  fail "wirecube-frames --version: $("$root/usr/bin/wirecube-frames" --version 2>&1)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work HOME=$work "$root/usr/bin/wirecube" >"$work/out.log" 2>&1 &
pid=$!
if wait_for_end_signals "$pid"; then
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  ((status == 0)) || fail "the installed program ended with status $status: $(head -c 300 "$work/out.log")"
else
  wait "$pid"
  fail "the installed program did not start (status $?): $(head -c 300 "$work/out.log")"
fi

((failed == 0)) && echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes"
exit $failed
