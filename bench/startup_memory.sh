#!/usr/bin/env bash
# Time to the first painted frame and peak memory of our program beside a bare Qt Widgets
# window, with the ratios, for two starts of ours:
#   usual start: the introduction was seen before; the frame is the main window's first frame;
#   first run:   no settings at all; the introduction opens in the window, and the frame is the
#                first one painted with the introduction on it (what the user first sees).
# Usage: bench/startup_memory.sh [--windows] [runs]   (default 10 runs of each program)
#   --windows: the Windows programs of build-windows under Wine (the windows platform plugin);
#              peak memory is then the peak working set the program reports itself.
# Runs under the current DISPLAY, else under a private Xvfb, else offscreen (not with --windows).
set -euo pipefail

WINDOWS=0
if [ "${1:-}" = --windows ]; then WINDOWS=1; shift; fi
RUNS=${1:-${RUNS:-10}}
JOBS=${JOBS:-2}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

if [ "$WINDOWS" = 1 ]; then
  BUILD=${BUILD:-$ROOT/build-windows}
  OURS=$BUILD/bin/corvalen-recipe-manager.exe
  BARE=$BUILD/bin/bare-window.exe
  QT_WINDOWS=$("$ROOT/scripts/build-qt-windows.sh" --print)
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_BENCH=ON \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$QT_WINDOWS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
  cmake --build "$BUILD" -j "$JOBS" --target corvalen-recipe-manager bare-window windows_runtime >/dev/null
else
  BUILD=${BUILD:-$ROOT/build-release}
  OURS=$BUILD/src/corvalen-recipe-manager
  BARE=$BUILD/bench/bare-window
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_TESTS=OFF \
    -DCORVALEN_BUILD_BENCH=ON >/dev/null
  cmake --build "$BUILD" -j "$JOBS" --target corvalen-recipe-manager bare-window >/dev/null
fi

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  if [ "$WINDOWS" = 1 ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Where the windows appear.
if [ "$WINDOWS" = 1 ]; then unset QT_QPA_PLATFORM; fi
if [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  SURFACE="X display $DISPLAY"
elif command -v Xvfb >/dev/null && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  n=95
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb :$n did not start" >&2; exit 1; }
  export DISPLAY=":$n"
  unset QT_QPA_PLATFORM
  SURFACE="Xvfb on :$n"
elif [ "$WINDOWS" = 1 ]; then
  echo "Wine needs an X server: install Xvfb or set DISPLAY" >&2
  exit 1
else
  export QT_QPA_PLATFORM=offscreen
  SURFACE="offscreen platform (no X server: paints into memory only)"
fi

if [ "$WINDOWS" = 1 ]; then
  # A prefix of its own, and one Wine server for every run, so that no run pays for its start.
  export WINEPREFIX=$WORK/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot --init >/dev/null 2>&1 || true
  SURFACE="Wine $(wine --version 2>/dev/null) on $SURFACE"
  SETTINGS_KEY='HKCU\Software\Corvalen\Recipe Manager'
fi

# Settings of their own. The usual start has the introduction marked as seen; each first run
# starts from an empty settings folder.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$WORK/usual/Corvalen" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nonboarding_completed=true\n' >"$WORK/usual/Corvalen/Recipe Manager.conf"

# The widget whose first frame counts on a first run (the introduction's object name).
INTRO_WINDOW=onboardingDialog

# One run: appends "since_start_ms since_main_ms max_rss_kb window_paint_ms" to $2; $3 is
# usual|first (ignored for the bare window). window_paint_ms is when the main window got its
# first paint event on a first run, -1 otherwise.
run_once() {
  local program=$1 out=$2 start=${3:-usual} window="" run=()
  export XDG_CONFIG_HOME=$WORK/usual
  if [ "$start" = first ]; then
    rm -rf "$WORK/first"
    mkdir -p "$WORK/first"
    export XDG_CONFIG_HOME=$WORK/first
    window=$INTRO_WINDOW
  fi
  if [ "$WINDOWS" = 1 ]; then
    # The settings live in the registry there.
    wine reg delete 'HKCU\Software\Corvalen' /f >/dev/null 2>&1 || true
    if [ "$start" != first ]; then
      wine reg add "$SETTINGS_KEY" /v onboarding_completed /t REG_SZ /d true /f >/dev/null 2>&1
    fi
    run=(wine "$program")
  else
    run=(/usr/bin/time -v -o "$WORK/time.txt" "$program")
  fi
  CORVALEN_FIRST_FRAME_EXIT=1 CORVALEN_FIRST_FRAME_WINDOW=$window timeout 60 \
    "${run[@]}" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" || {
    echo "$(basename "$program") ($start start) failed or painted no frame within 60 s; its output:" >&2
    cat "$WORK/stdout.txt" "$WORK/stderr.txt" >&2
    exit 1
  }
  local line rss
  line=$(tr -d '\r' <"$WORK/stdout.txt" | grep -m1 '^first-frame ') || {
    echo "$(basename "$program") painted no frame" >&2
    exit 1
  }
  if [ "$WINDOWS" = 1 ]; then
    rss=$(echo "$line" | tr ' ' '\n' | awk -F= '$1 == "peak_working_set_kb" {print $2}')
  else
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$WORK/time.txt")
  fi
  echo "$line" | awk -v rss="$rss" '{
    s = m = "nan"; w = -1
    for (i = 2; i <= NF; i++) {
      split($i, kv, "=")
      if (kv[1] == "since_process_start_ms") s = kv[2]
      else if (kv[1] == "since_main_ms") m = kv[2]
      else if (kv[1] == "watched_window_paint_since_main_ms") w = kv[2]
    }
    print s, m, rss, w }' >>"$out"
}

median() { # column $1 of file $2
  sort -n -k"$1","$1" "$2" | awk -v c="$1" '{v[NR] = $c} END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up and peak memory, Release build, $RUNS runs of each, on $SURFACE"
MEMORY="maximum resident set size (GNU time -v)"
if [ "$WINDOWS" = 1 ]; then MEMORY="peak working set (GetProcessMemoryInfo, at the frame)"; fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# A warm-up run each fills the page cache; then the three alternate so load hits all alike.
run_once "$BARE" "$WORK/warmup"
run_once "$OURS" "$WORK/warmup" usual
run_once "$OURS" "$WORK/warmup" first
for _ in $(seq "$RUNS"); do
  run_once "$BARE" "$WORK/bare"
  run_once "$OURS" "$WORK/usual.txt" usual
  run_once "$OURS" "$WORK/first.txt" first
done

echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
echo
START_CLOCK="kernel start time, 10 ms ticks"
if [ "$WINDOWS" = 1 ]; then START_CLOCK="the process's creation time, GetProcessTimes"; fi
echo "first frame = median ms from process start ($START_CLOCK) to the first"
echo "painted frame; in main = the same from the top of main (steady clock);"
echo "peak memory = median of $MEMORY."
echo "usual start = introduction already seen: the main window's first frame."
echo "first run   = no settings: the first frame with the introduction on it (its first paint, flushed)."
echo "              The main window got its first paint event $(median 4 "$WORK/first.txt") ms into main."
echo
b_start=$(median 1 "$WORK/bare") b_main=$(median 2 "$WORK/bare") b_rss=$(median 3 "$WORK/bare")
u_start=$(median 1 "$WORK/usual.txt") u_main=$(median 2 "$WORK/usual.txt") u_rss=$(median 3 "$WORK/usual.txt")
f_start=$(median 1 "$WORK/first.txt") f_main=$(median 2 "$WORK/first.txt") f_rss=$(median 3 "$WORK/first.txt")
awk -v bs="$b_start" -v bm="$b_main" -v br="$b_rss" \
  -v us="$u_start" -v um="$u_main" -v ur="$u_rss" \
  -v fs="$f_start" -v fm="$f_main" -v fr="$f_rss" 'BEGIN {
  printf "%-30s %15s %11s %17s %12s %12s\n", "program", "first frame ms", "in main ms", "peak memory MiB",
    "time ratio", "memory ratio"
  printf "%-30s %15.1f %11.1f %17.1f\n", "bare-window", bs, bm, br / 1024
  printf "%-30s %15.1f %11.1f %17.1f %11.2fx %11.2fx\n", "ours, usual start", us, um, ur / 1024, us / bs, ur / br
  printf "%-30s %15.1f %11.1f %17.1f %11.2fx %11.2fx\n", "ours, first run (introduction)", fs, fm, fr / 1024,
    fs / bs, fr / br
  printf "(ratios from process start; from main: usual %.2fx, first run %.2fx)\n", um / bm, fm / bm
  printf "\ngoals: start <= 1.5x, peak memory <= 1.3x\n"
  printf "  usual start: start %s (%.2fx), memory %s (%.2fx)\n", (us / bs <= 1.5 ? "met" : "MISSED"), us / bs,
    (ur / br <= 1.3 ? "met" : "MISSED"), ur / br
  printf "  first run:   start %s (%.2fx), memory %s (%.2fx)\n", (fs / bs <= 1.5 ? "met" : "MISSED"), fs / bs,
    (fr / br <= 1.3 ? "met" : "MISSED"), fr / br
}'
