#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each on a copy of its seed corpus.
#   bash tools/fuzz.sh [seconds per target, default 30] [workers, default 1]
# New inputs and any crash go to build/fuzz/runs/<target>/; the corpora in
# fuzz/corpus/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
workers="${2:-1}"
targets=(settings_fuzz snapshot_fuzz)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANE_FUZZ=ON \
  -DSOLVANE_TESTS=OFF -DSOLVANE_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j"${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
parallel=()
((workers > 1)) && parallel=(-fork="$workers")
for target in "${targets[@]}"; do
  runs="build/fuzz/runs/$target"
  mkdir -p "$runs/corpus"
  echo "fuzzing $target for $seconds s on $workers worker(s)"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$runs/" \
    "${parallel[@]}" "$runs/corpus" "fuzz/corpus/${target%_fuzz}"
done
