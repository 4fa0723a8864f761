#!/usr/bin/env bash
# Installs the build into a fresh prefix and moves it elsewhere: the program started from there
# still finds its checker and its help, and shows its window as the menu entry expects.
#   InstalledProgramTest.sh CMAKE BUILD_FOLDER SCRATCH_FOLDER
set -euo pipefail
cmake=$1
build=$2
scratch=$3
rm -rf "$scratch"
"$cmake" --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
bash "$(dirname "$0")/../../scripts/check-installed.sh" "$scratch/moved"
rm -rf "$scratch"
