#!/usr/bin/env bash
# Installs the build into a fresh prefix and moves it elsewhere: the program started from there
# still finds its checker and its help, and shows its window as the menu entry expects.
#   InstalledProgramTest.sh CMAKE BUILD_FOLDER
# Everything happens in a folder of its own, and the checker asks a closed port on 127.0.0.1, so
# runs at the same time, or a server on the build's update host, never meet it.
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cmake" --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
# A port the system just handed out and took back: nothing listens there.
closed_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
ZORVIK_TEST_UPDATE_HOST=127.0.0.1:$closed_port \
  bash "$(dirname "$0")/../../scripts/check-installed.sh" "$scratch/moved"
