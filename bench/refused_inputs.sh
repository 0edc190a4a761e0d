#!/usr/bin/env bash
# Time and peak memory of refused inputs (8 GB sparse .meta, 4 GiB sparse import,
# 16 MiB of "["), each case in its own process so ru_maxrss is that case's peak.
set -euo pipefail
bin=${1:-build-release/bench/bench_refused_inputs}
for filter in 'BM_ListBackups/with_8GB_meta:0$' 'BM_ListBackups/with_8GB_meta:1$' \
              'BM_ReadFile/sparse_4GiB:0$' 'BM_ReadFile/sparse_4GiB:1$' \
              'BM_FromJson/brackets_16MiB:0$' 'BM_FromJson/brackets_16MiB:1$'; do
  "$bin" --benchmark_filter="$filter" 2>/dev/null | grep '^BM_'
done
