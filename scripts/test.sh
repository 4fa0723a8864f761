#!/usr/bin/env bash
# Checks the formatting, builds everything twice (debug, and with AddressSanitizer/
# UndefinedBehaviorSanitizer) and runs every test in both builds; then runs every fuzz target for a
# minute, builds the Debian package and checks it installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
bash scripts/fuzz.sh
bash scripts/check-package.sh
