#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz and
# runs each for the given number of seconds on its seed corpus. Exits non-zero
# when any target finds a crash, a leak, a hang or a broken property; the
# input that did it is left as build-fuzz/findings/<target>/crash-* (or leak-,
# timeout-, oom-).
#
#   scripts/fuzz.sh [seconds-per-target] [target ...]
#
# JOBS runs that many targets side by side (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-20}
shift || true
BUILD_DIR=${BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-1}
WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIPPWERK_WERROR=$WERROR \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTIPPWERK_FUZZ=ON -DBUILD_TESTING=OFF -DTIPPWERK_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target tippwerk_fuzzers -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$BUILD_DIR"/bin/fuzz_*; do targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi

run_one() {
  local name=$1
  local findings="$BUILD_DIR/findings/$name" work="$BUILD_DIR/corpus/$name"
  mkdir -p "$findings" "$work"
  # New inputs go to a scratch corpus in the build tree; the committed seeds
  # are only read.
  if "$BUILD_DIR/bin/fuzz_$name" "$work" "fuzz/corpus/$name" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -artifact_prefix="$findings/" -print_final_stats=1 \
      >"$BUILD_DIR/findings/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -E 'stat::number_of_executed_units' "$BUILD_DIR/findings/$name.log" | awk '{print $2}') runs, nothing found"
  else
    echo "fuzz_$name: FOUND a problem, see $BUILD_DIR/findings/$name.log"
    tail -n 40 "$BUILD_DIR/findings/$name.log"
    return 1
  fi
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
failed=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$JOBS" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
