#!/usr/bin/env bash
# Installs what building, running and testing wirecube need on Debian 12,
# skipping what is already there. Run as root (or with sudo available).
#   scripts/setup.sh          for the Linux program and its tests
#   scripts/setup.sh --web    also the WebAssembly build and the browsers
#                             that show its page and run its tests
#                             (Chromium, Firefox, WebKitGTK), with the
#                             page tests' npm packages
#   scripts/setup.sh --all    also the fuzzer, and the 32-bit x86 and the
#                             64-bit ARM Linux, the Windows and the
#                             WebAssembly builds with what runs their tests
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  qt6-base-dev qt6-base-private-dev libwayland-dev libxcb1-dev libgl-dev fonts-dejavu-core
  xvfb xauth xdotool imagemagick jwm wmctrl x11-utils strace
  weston xwayland qt6-wayland
  g++-mingw-w64-x86-64-posix
  libgif-dev qt6-translations-l10n
  dpkg-dev file desktop-file-utils appstream lintian help2man man-db gzip
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # Not used by the scripts: with it, Qt may start a session bus of its own,
  # as on a desktop, and the end-to-end tests check that none is left.
  dbus-x11
)
web=(emscripten node-acorn chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver)
case "${1:-}" in
  --web) packages+=("${web[@]}") ;;
  --all)
    packages+=(
      clang libclang-rt-14-dev
      g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user
      g++-mingw-w64-i686-posix googletest wine wine64 wine32:i386
      unzip
      "${web[@]}"
    )
    ;;
esac

# The page's tests take what drives Firefox from npm (below).
if [[ " ${packages[*]} " == *" firefox-esr "* ]] && ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  # Wine's 32-bit half comes from the i386 architecture.
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# What drives Firefox for the page's tests (platform/web/tests/package.json),
# at the versions its lock file pins; from npm's cache where it has them.
if [[ " ${packages[*]} " == *" firefox-esr "* ]]; then
  tests="$(dirname "$0")/../platform/web/tests"
  # npm ci leaves node_modules/.package-lock.json newer than the lock file.
  if [[ ! "$tests/node_modules/.package-lock.json" -nt "$tests/package-lock.json" ]]; then
    (cd "$tests" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
  fi
fi
