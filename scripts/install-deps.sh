#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run the program.
# Idempotent and quiet when everything is present. With --windows, also what the Windows
# build needs: the MinGW-w64 cross compiler, Wine to run the tests, NSIS for the installer,
# and the tools that fetch and unpack Debian's Qt source. With --package, the tools that
# build and check the Debian packages as a distribution does.
set -euo pipefail

PACKAGES=(
  g++ cmake make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  nlohmann-json3-dev libbenchmark-dev
  fontconfig fonts-dejavu-core
  clang libclang-rt-14-dev python3
  time xvfb librsvg2-bin
)
if [ "${1:-}" = "--package" ]; then
  PACKAGES+=(dpkg-dev lintian appstream desktop-file-utils shared-mime-info)
fi
if [ "${1:-}" = "--windows" ]; then
  PACKAGES+=(g++-mingw-w64-x86-64-posix wine wine64 nsis dpkg-dev xz-utils patch xauth)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
