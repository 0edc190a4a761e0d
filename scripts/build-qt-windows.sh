#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own Qt source package, the same
# version as the host Qt whose moc, rcc and uic the cross build uses. Installs Core, Gui,
# Widgets and Test with the windows and offscreen platform plugins into a cache folder
# outside the source tree, so clean checkouts reuse it. A second run with the same options
# does nothing.
#
#   scripts/build-qt-windows.sh            fill the cache when it is missing or stale: from an
#                                          archive of this same build when one is at hand, else
#                                          by building from source
#   scripts/build-qt-windows.sh --print    print the cache's Qt prefix (nothing is built)
#   scripts/build-qt-windows.sh --stamp    print the stamp of this build's inputs
#   scripts/build-qt-windows.sh --source-version
#                                          print the version of Debian's qt6-base source it
#                                          builds (the installer's QT-SOURCE.txt names it)
#   scripts/build-qt-windows.sh --seed ARCHIVE.tar.xz
#                                          fill the cache from that archive (its stamp must match)
#   scripts/build-qt-windows.sh --pack ARCHIVE.tar.xz
#                                          write the cache as an archive, with qt-windows.stamp
#                                          beside it
#
# An archive is used only when the qt-windows.stamp beside it equals the stamp computed here
# from the host Qt's version, the options, the plugins, the patch and the toolchain file; any
# other archive is ignored and Qt is built from source, which stays the reference.
# Archive looked for: CORVALEN_QT_WINDOWS_ARCHIVE, else the newest qt-*-mingw-w64-x86_64.tar.xz
# in ../shared/toolchains beside this checkout (or beside the checkout it was cloned from).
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
case "${1:-}" in
  --seed|--pack) [ -n "${2:-}" ] || { echo "usage: $0 $1 ARCHIVE.tar.xz" >&2; exit 2; } ;;
  --stamp|--source-version|"") ;;
  *) echo "usage: $0 [--print | --stamp | --source-version | --seed ARCHIVE | --pack ARCHIVE]" >&2; exit 2 ;;
esac

QT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
if [ -z "$QT_VERSION" ]; then
  echo "build-qt-windows: the host Qt (qt6-base-dev) is not installed; run scripts/install-deps.sh --windows" >&2
  exit 1
fi
if [ "${1:-}" = "--source-version" ]; then
  echo "$QT_VERSION"
  exit 0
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

if [ "${1:-}" = "--stamp" ]; then
  echo "$STAMP"
  exit 0
fi

# Every library and plugin the Windows programs and their tests load, and Qt's CMake package.
REQUIRED=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll
          plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
          plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qico.dll
          plugins/imageformats/qgif.dll plugins/imageformats/qjpeg.dll
          lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake)
check_install() { # PREFIX
  for f in "${REQUIRED[@]}"; do
    [ -f "$1/$f" ] || { echo "build-qt-windows: $1/$f is missing" >&2; return 1; }
  done
}

if [ "${1:-}" = "--pack" ]; then
  [ -f "$CACHE/stamp" ] && [ "$(cat "$CACHE/stamp")" = "$STAMP" ] ||
    { echo "build-qt-windows: no up-to-date cache in $CACHE to pack; run this script first" >&2; exit 1; }
  check_install "$PREFIX"
  mkdir -p "$(dirname "$2")"
  tar -C "$CACHE" -cJf "$2.part" qt && mv "$2.part" "$2"
  echo "$STAMP" > "$(dirname "$2")/qt-windows.stamp"
  echo "build-qt-windows: packed $PREFIX into $2 (stamp $STAMP)"
  exit 0
fi

if [ "${1:-}" != "--seed" ] && [ -f "$CACHE/stamp" ] && [ "$(cat "$CACHE/stamp")" = "$STAMP" ] &&
   check_install "$PREFIX" 2>/dev/null; then
  echo "build-qt-windows: Qt $QT_VERSION for Windows is up to date in $PREFIX"
  exit 0
fi

# The archive to seed from, when there is one; empty when there is none.
find_archive() {
  if [ -n "${CORVALEN_QT_WINDOWS_ARCHIVE:-}" ]; then
    echo "$CORVALEN_QT_WINDOWS_ARCHIVE"
    return
  fi
  local dirs=("$ROOT/../shared/toolchains") origin
  # A clone made from a local checkout (git clone . /tmp/x) finds the shared folder of its origin.
  origin="$(git -C "$ROOT" remote get-url origin 2>/dev/null || true)"
  [ -n "$origin" ] && [ -d "$origin" ] && dirs+=("$origin/../shared/toolchains")
  local d
  for d in "${dirs[@]}"; do
    d="$(realpath -m "$d")"
    ls -t "$d"/qt-*-mingw-w64-x86_64.tar.xz 2>/dev/null | head -n 1 && return
  done
  return 0
}

# Fills the cache from ARCHIVE when the stamp beside it matches; says why not otherwise.
seed() { # ARCHIVE
  local archive="$1" stampfile size want
  stampfile="$(dirname "$archive")/qt-windows.stamp"
  [ -f "$archive" ] || { echo "build-qt-windows: no archive at $archive"; return 1; }
  [ -f "$stampfile" ] || { echo "build-qt-windows: $archive has no qt-windows.stamp beside it"; return 1; }
  want="$(head -c 64 "$stampfile" | tr -d '[:space:]')"
  if [ "$want" != "$STAMP" ]; then
    echo "build-qt-windows: $archive was built with other inputs (stamp $want, this build's is $STAMP:" \
         "options, plugins, patch, toolchain or host Qt $QT_VERSION differ)"
    return 1
  fi
  # The archive is at most a few hundred MB packed; anything larger is not ours.
  size="$(stat -c %s "$archive")"
  [ "$size" -le $((512 * 1024 * 1024)) ] || { echo "build-qt-windows: $archive is $size bytes, too large"; return 1; }
  local incoming="$CACHE/incoming"
  rm -rf "$incoming"
  mkdir -p "$incoming"
  if ! tar -xJf "$archive" -C "$incoming" --no-same-owner qt 2>"$incoming.log"; then
    echo "build-qt-windows: $archive could not be unpacked: $(tail -n 1 "$incoming.log")"
    rm -rf "$incoming" "$incoming.log"; return 1
  fi
  rm -f "$incoming.log"
  if ! check_install "$incoming/qt" 2>&1; then
    rm -rf "$incoming"; return 1
  fi
  rm -rf "$PREFIX" "$CACHE/stamp"
  mv "$incoming/qt" "$PREFIX"
  rmdir "$incoming"
  echo "$STAMP" > "$CACHE/stamp"
  echo "build-qt-windows: cache filled from $archive in $PREFIX (stamp $STAMP)"
}

mkdir -p "$CACHE"
if [ "${1:-}" = "--seed" ]; then
  seed "$2" || exit 1
  exit 0
fi
ARCHIVE="$(find_archive)"
if [ -n "$ARCHIVE" ]; then
  if seed "$ARCHIVE"; then exit 0; fi
  echo "build-qt-windows: building from source instead"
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

check_install "$PREFIX"
cd "$CACHE"
rm -rf "$WORK"
echo "$STAMP" > "$CACHE/stamp"
echo "build-qt-windows: installed in $PREFIX"
