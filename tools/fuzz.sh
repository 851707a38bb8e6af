#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each on a copy of its seed corpus: side by side with one
# worker each, one after the other with several.
#   bash tools/fuzz.sh [seconds per target, default 30] [workers per target, default 1]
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
# One target's run; prints its last statistics line, or its log on a failure.
fuzz() {
  local target="$1" runs="build/fuzz/runs/$1"
  mkdir -p "$runs/corpus"
  if build/fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$runs/" \
      "${parallel[@]}" "$runs/corpus" "fuzz/corpus/${target%_fuzz}" >"$runs/log" 2>&1; then
    echo "$target: $(grep -E '^(Done|#[0-9]+: cov)' "$runs/log" | tail -1)"
  else
    echo "$target FAILED:"
    tail -40 "$runs/log"
    return 1
  fi
}

status=0
if ((workers > 1)); then
  for target in "${targets[@]}"; do
    echo "fuzzing $target for $seconds s on $workers workers"
    fuzz "$target" || status=1
  done
else
  pids=()
  for target in "${targets[@]}"; do
    echo "fuzzing $target for $seconds s"
    fuzz "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
fi
exit "$status"
