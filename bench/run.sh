#!/usr/bin/env bash
# The release benchmark: builds Release, makes its data and prints every figure as a
# ratio against its floor, measured side by side. Not a test; not run in CI.
#   bench/run.sh [--quick] [--only start,save,search,dos,import]
# BENCH_DATA names the data directory (kept for the next run; default: the temporary
# directory), BENCH_BUILD the build directory (default: build-release).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BENCH_BUILD:-$top/build-release}"
data="${BENCH_DATA:-${TMPDIR:-/tmp}/vokari-bench}"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target voxlern gapedit gapquiz voxfile wordhunt balken vox_audio vox_print make_demo \
  bare_window first_paint map_watch file_bench search_bench exchange_bench >/dev/null
mkdir -p "$data"
exec python3 "$top/bench/figures.py" --bin "$build/bin" --data "$data" "$@"
