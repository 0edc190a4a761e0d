#!/usr/bin/env bash
# Time to the first painted frame and peak memory of our program beside a bare Qt Widgets
# window, with the ratios. Usage: bench/startup_memory.sh [runs]   (default 10 runs each)
# Runs under the current DISPLAY, else under a private Xvfb, else offscreen.
set -euo pipefail

RUNS=${1:-${RUNS:-10}}
JOBS=${JOBS:-2}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-release}
OURS=$BUILD/src/corvalen-recipe-manager
BARE=$BUILD/bench/bare-window

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_TESTS=OFF \
  -DCORVALEN_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target corvalen-recipe-manager bare-window >/dev/null

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Where the windows appear.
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
else
  export QT_QPA_PLATFORM=offscreen
  SURFACE="offscreen platform (no X server: paints into memory only)"
fi

# Settings of their own, with the first-run introduction already seen: a usual start.
export XDG_CONFIG_HOME=$WORK/config
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME/Corvalen" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nonboarding_completed=true\n' >"$XDG_CONFIG_HOME/Corvalen/Recipe Manager.conf"

# One run: appends "since_start_ms since_main_ms max_rss_kb" to $2.
run_once() {
  local program=$1 out=$2
  CORVALEN_FIRST_FRAME_EXIT=1 timeout 60 /usr/bin/time -v -o "$WORK/time.txt" "$program" \
    >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" || {
    echo "$(basename "$program") failed:" >&2
    cat "$WORK/stderr.txt" >&2
    exit 1
  }
  local line rss
  line=$(grep -m1 '^first-frame ' "$WORK/stdout.txt") || {
    echo "$(basename "$program") painted no frame" >&2
    exit 1
  }
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$WORK/time.txt")
  echo "$line" | sed -E 's/.*since_process_start_ms=([0-9.]+) since_main_ms=([0-9.]+).*/\1 \2/' |
    awk -v rss="$rss" '{print $1, $2, rss}' >>"$out"
}

median() { # column $1 of file $2
  sort -n -k"$1","$1" "$2" | awk -v c="$1" '{v[NR] = $c} END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up and peak memory, Release build, $RUNS runs each, on $SURFACE"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# A warm-up run each fills the page cache; then the two alternate so load hits both alike.
run_once "$BARE" "$WORK/warmup"
run_once "$OURS" "$WORK/warmup"
for _ in $(seq "$RUNS"); do
  run_once "$BARE" "$WORK/bare"
  run_once "$OURS" "$WORK/ours"
done

echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "first frame = median ms from process start (kernel start time, 10 ms ticks) to the first"
echo "painted frame; in main = the same from the top of main (steady clock);"
echo "peak memory = median of maximum resident set size (GNU time -v)."
echo
b_start=$(median 1 "$WORK/bare") o_start=$(median 1 "$WORK/ours")
b_main=$(median 2 "$WORK/bare") o_main=$(median 2 "$WORK/ours")
b_rss=$(median 3 "$WORK/bare") o_rss=$(median 3 "$WORK/ours")
awk -v bs="$b_start" -v os="$o_start" -v bm="$b_main" -v om="$o_main" -v br="$b_rss" -v or="$o_rss" 'BEGIN {
  printf "%-24s %16s %12s %18s\n", "program", "first frame ms", "in main ms", "peak memory MiB"
  printf "%-24s %16.1f %12.1f %18.1f\n", "bare-window", bs, bm, br / 1024
  printf "%-24s %16.1f %12.1f %18.1f\n", "corvalen-recipe-manager", os, om, or / 1024
  printf "%-24s %15.2fx %11.2fx %17.2fx\n", "ratio", os / bs, om / bm, or / br
  printf "\ngoals: start <= 1.5x: %s (%.2fx); peak memory <= 1.3x: %s (%.2fx)\n",
    (os / bs <= 1.5 ? "met" : "MISSED"), os / bs, (or / br <= 1.3 ? "met" : "MISSED"), or / br
}'
