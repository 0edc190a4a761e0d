#!/usr/bin/env bash
# Start-up of `corvalen-recipes --version` beside `true`, measured in the same run, and the
# ratio. Usage: bench/cli_startup.sh [runs]   (default 200 runs each)
# Uses hyperfine when installed, else a loop timed with date +%s%N.
set -euo pipefail

RUNS=${1:-${RUNS:-200}}
JOBS=${JOBS:-2}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-release}
CLI=$BUILD/src/corvalen-recipes

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target corvalen-recipes >/dev/null
TRUE=$(command -v true)

if command -v hyperfine >/dev/null; then
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  hyperfine -N --warmup 5 --runs "$RUNS" --export-json "$WORK/times.json" "$CLI --version" "$TRUE"
  python3 - "$WORK/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
cli, base = r[0]["median"], r[1]["median"]
print(f"corvalen-recipes --version: median {cli * 1000:.2f} ms; true: {base * 1000:.2f} ms; ratio {cli / base:.1f}x")
PY
  exit 0
fi

# Median of RUNS wall times in microseconds, after five warm-up runs.
median_us() {
  local times=() t0 t1
  for _ in 1 2 3 4 5; do "$@" >/dev/null; done
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

cli=$(median_us "$CLI" --version)
base=$(median_us "$TRUE")
awk -v c="$cli" -v b="$base" 'BEGIN {
  printf "corvalen-recipes --version: median %.2f ms; true: %.2f ms; ratio %.1fx\n", c / 1000, b / 1000, c / b }'
