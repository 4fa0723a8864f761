#!/usr/bin/env bash
# Fails when a C++ file that git tracks differs from what clang-format (Debian's, with the
# repository's .clang-format) makes of it, and names those files. `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: bash scripts/install-deps.sh" >&2; exit 1; }

drifted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ "${#drifted[@]}" -gt 0 ]; then
  echo "Not formatted as clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1) would:" >&2
  printf '  %s\n' "${drifted[@]}" >&2
  exit 1
fi
