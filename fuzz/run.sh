#!/bin/bash
# Runs one fuzz target: fuzz/run.sh TARGET SECONDS [BUILD_FOLDER]
#   TARGET   names, conditions, classdata, timetable, records, printformat, xlsx, xls, formatcopy, rtf,
#            invigilation, gradetable, scoreworkbook, workload, classworkbook, wholeschoolsheet, paste,
#            teachersheet, othertimetable, otherunified or conditionshead
#   SECONDS  how long to fuzz; 0 only reads every file of the corpus and the regression cases once
# The build folder (default build/fuzz) is made with
#   cmake -S . -B build/fuzz -G Ninja -DKELVORA_FUZZ=ON -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF \
#         -DCMAKE_CXX_COMPILER=clang++
# New inputs that reach new code go to BUILD_FOLDER/fuzz-work/TARGET; a crashing, hanging or
# memory-hungry input is written to BUILD_FOLDER/fuzz-findings/TARGET. Minimize it with
#   BUILD_FOLDER/fuzz/fuzz_TARGET -minimize_crash=1 -runs=10000 FILE
# and keep it in fuzz/regressions/TARGET/ once the fault is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?target}
seconds=${2:?seconds}
build=${3:-$root/build/fuzz}
bin=$build/fuzz/fuzz_$target
[ -x "$bin" ] || { echo "no $bin: build it first (cmake --build $build --target fuzz_$target)" >&2; exit 2; }

seeds=()
for d in "$root/fuzz/corpus/$target" "$root/fuzz/regressions/$target"; do
  [ -d "$d" ] && seeds+=("$d")
done
# Limits that tell a fault from a slow input: one input may take 10 s and 2 GB at most.
# Leak checks are off: the libraries keep memory until the end on purpose, which is no fault of a reader.
common=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -detect_leaks=0)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16}
[ -f "$root/fuzz/dict/$target.dict" ] && common+=(-dict="$root/fuzz/dict/$target.dict")

if [ "$seconds" = 0 ]; then
  exec "$bin" "${common[@]}" -runs=0 "${seeds[@]}"
fi
work=$build/fuzz-work/$target
findings=$build/fuzz-findings/$target
mkdir -p "$work" "$findings"
exec "$bin" "${common[@]}" -max_len=262144 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$work" "${seeds[@]}"
