#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a number of executions (default ten
# million). Each run works on a copy of the target's seed corpus under
# build-fuzz/runs/<target>/, where crashing inputs land too; the checked-in seeds stay
# as they are. A finding is fixed, then added to the seeds and to a test.
#
#   scripts/fuzz.sh [executions] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000000}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(crash_report_extraction inference_protocol gguf_header)
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVI_FUZZ=ON -DTOLVI_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target "${targets[@]/#/tolvi_fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt"
for name in "${targets[@]}"; do
  work=build-fuzz/runs/$name
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp "tests/fuzz/corpus/$name/"* "$work/corpus/"
  echo "== $name: $runs executions"
  "build-fuzz/bin/tolvi_fuzz_$name" -runs="$runs" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus"
done
