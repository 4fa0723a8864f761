#!/usr/bin/env bash
# Checks the formatting, builds everything twice (debug, and with AddressSanitizer/
# UndefinedBehaviorSanitizer) and runs every test in both builds; then runs every fuzz target for a
# minute, builds the Debian package and checks it installed. Ends with the count of tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)
passed=0
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  # A failing test ends the script here; ctest names it.
  ctest --preset "$preset" -j "$jobs" | tee "build/$preset/ctest.log"
  count=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "build/$preset/ctest.log")
  passed=$((passed + count))
done
bash scripts/fuzz.sh
bash scripts/check-package.sh
echo "tests: $passed passed, 0 failed"
