#!/usr/bin/env bash
# Builds zorvik and checkup (release) and starts zorvik.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/bin/zorvik
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
zorvik is built ($program), but this machine has no display to show its window on.
To see it here, start it on a virtual screen and take a picture:
  xvfb-run -a -s '-screen 0 1280x1024x24' $program &
or run: ../shared/tools/shot $program zorvik.png
On a desktop, start $program directly.
MSG
  exit 1
fi
exec "$program"
