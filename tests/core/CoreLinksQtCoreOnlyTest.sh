#!/bin/bash
# src/core is what the checker and the pure rules share: a program made of all of it must load
# Qt Core and no other Qt library.
set -euo pipefail
probe=$1
qt_libraries=$(ldd "$probe" | grep -o 'libQt6[A-Za-z]*' | sort -u)
if [ "$qt_libraries" != "libQt6Core" ]; then
    echo "src/core needs more than Qt Core:" $qt_libraries >&2
    exit 1
fi
