#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own Qt source package, the same
# version as the host Qt whose moc, rcc and uic the cross build uses. Installs Core, Gui,
# Widgets and Test with the windows and offscreen platform plugins into a cache folder
# outside the source tree, so clean checkouts reuse it. A second run with the same options
# does nothing.
#
#   scripts/build-qt-windows.sh            build when the cache is missing or stale
#   scripts/build-qt-windows.sh --print    print the cache's Qt prefix (nothing is built)
#   scripts/build-qt-windows.sh --seed ARCHIVE.tar.xz
#                                          fill the cache from an archive of this same build
#                                          (a qt/ folder made with these options), not building
#
# CORVALEN_QT_WINDOWS_CACHE overrides the cache folder
# (default: ${XDG_CACHE_HOME:-~/.cache}/corvalen/qt-windows).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CACHE="${CORVALEN_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvalen/qt-windows}"
PREFIX="$CACHE/qt"
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
PATCH="$ROOT/cmake/qt-windows/qwindowsintegration-directwrite.patch"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ "${1:-}" = "--print" ]; then
  echo "$PREFIX"
  exit 0
fi

QT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
if [ -z "$QT_VERSION" ]; then
  echo "build-qt-windows: the host Qt (qt6-base-dev) is not installed; run scripts/install-deps.sh --windows" >&2
  exit 1
fi

# Everything that decides what gets built; a change to any of it rebuilds.
OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
  # Without INPUT_opengl=no Qt 6.4 keeps dynamic GL on for Windows and fails to compile.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DINPUT_openssl=no
  # Bundled third-party libraries: nothing of the host's may reach a Windows build.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Debian's repacked source drops wintab (tablet events), and direct2d builds the same files.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
)
PLUGINS=(platforms/windows platforms/offscreen styles/windowsvista imageformats/ico imageformats/gif imageformats/jpeg)
STAMP="$(printf '%s\n' "$QT_VERSION" "${OPTIONS[@]}" "${PLUGINS[@]}" | cat - "$PATCH" "$TOOLCHAIN" | sha256sum | cut -c1-16)"

REQUIRED=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll plugins/platforms/qwindows.dll
          plugins/platforms/qoffscreen.dll lib/cmake/Qt6/Qt6Config.cmake)
check_install() {
  for f in "${REQUIRED[@]}"; do
    [ -f "$PREFIX/$f" ] || { echo "build-qt-windows: $PREFIX/$f is missing" >&2; return 1; }
  done
}

if [ -f "$CACHE/stamp" ] && [ "$(cat "$CACHE/stamp")" = "$STAMP" ] && [ -f "$PREFIX/bin/Qt6Widgets.dll" ]; then
  echo "build-qt-windows: Qt $QT_VERSION for Windows is up to date in $PREFIX"
  exit 0
fi

if [ "${1:-}" = "--seed" ]; then
  rm -rf "$PREFIX" "$CACHE/stamp"
  mkdir -p "$CACHE"
  tar xf "$2" -C "$CACHE" qt
  check_install
  echo "$STAMP" > "$CACHE/stamp"
  echo "build-qt-windows: cache filled from $2 in $PREFIX"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# apt-get source needs a deb-src entry for the suite the host Qt came from.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  . /etc/os-release
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" "$VERSION_CODENAME" | $SUDO tee /etc/apt/sources.list.d/corvalen-deb-src.sources >/dev/null
  $SUDO apt-get update -qq
fi

WORK="$CACHE/work"
rm -rf "$WORK" "$PREFIX" "$CACHE/stamp"
mkdir -p "$WORK"
cd "$WORK"
echo "build-qt-windows: fetching Debian's qt6-base $QT_VERSION source"
apt-get source --download-only -qq "qt6-base=$QT_VERSION" >/dev/null
ORIG="$(ls qt6-base_*.orig.tar.xz)"
tar xf "$ORIG"
SRC="$(ls -d qtbase-everywhere-src-*)"
patch -s -d "$SRC" -p1 < "$PATCH"

echo "build-qt-windows: configuring (about 3 minutes)"
cmake -S "$SRC" -B build -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" "${OPTIONS[@]}" > configure.log 2>&1 ||
  { tail -40 configure.log >&2; exit 1; }

echo "build-qt-windows: building with $JOBS jobs (25-30 minutes on 2 cores)"
cmake --build build --parallel "$JOBS" > build.log 2>&1 || { grep -m20 -B2 -A8 'error' build.log >&2; exit 1; }
cmake --install build > install.log 2>&1
# The plugins are not part of the top-level install; each has its own.
for d in "${PLUGINS[@]}"; do cmake --install "build/src/plugins/$d" >> install.log 2>&1; done

check_install
cd "$CACHE"
rm -rf "$WORK"
echo "$STAMP" > "$CACHE/stamp"
echo "build-qt-windows: installed in $PREFIX"
