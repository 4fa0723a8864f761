#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for FUZZ_SECONDS seconds (default 60), as many at once as the machine has cores.
# The committed seeds in fuzz/<target>/corpus are only read; what a run finds goes to
# build/fuzz/corpus/<target> (kept for the next run) and crashes to build/fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

work=build/fuzz
rm -f "$work"/logs/*.failed
targets=()
for seeds in fuzz/*/corpus; do
  targets+=("$(basename "$(dirname "$seeds")")")
done

run_target() {
  local target=$1
  mkdir -p "$work/corpus/$target" "$work/crashes/$target" "$work/logs"
  # A single input that runs for a minute is a hang worth reporting, not a slow machine.
  "$work/bin/fuzz_$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/$target/" \
    "$work/corpus/$target" "fuzz/$target/corpus" >"$work/logs/$target.log" 2>&1
}
export -f run_target
export work seconds

failed=()
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {} || touch "$work/logs/{}.failed"' || true
for target in "${targets[@]}"; do
  log="$work/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ -e "$work/logs/$target.failed" ]; then
    rm -f "$work/logs/$target.failed"
    failed+=("$target")
    echo "fuzz_$target: FAILED after ${runs:-?} runs; log: $log"
    tail -n 40 "$log"
  else
    echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, no crash"
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Crashing inputs are in $work/crashes/; replay one with $work/bin/fuzz_<target> <file>."
  exit 1
fi
