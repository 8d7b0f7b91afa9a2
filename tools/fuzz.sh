#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for a bounded time from the seed corpus in fuzz/corpus. New inputs go to a scratch folder, so the tree stays
# as it is; a crash, a failed check or a leak ends the script with the target's non-zero code.
# Usage: tools/fuzz.sh [build-dir] [seconds per target]   (defaults: build-fuzz, 30)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-fuzz}
seconds=${2:-30}
tools/install-missing.sh clang libclang-rt-14-dev

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQORVEL_FUZZ=ON -DQORVEL_BUILD_TESTS=OFF -DQORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target fuzz_targets

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "$scratch/$name"
  echo "fuzz_$name: ${seconds} s"
  QT_QPA_PLATFORM=offscreen "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$scratch/" "$scratch/$name" "$seeds" 2>"$scratch/$name.log" || {
    tail -40 "$scratch/$name.log"
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$scratch/$name.log" || true
done
