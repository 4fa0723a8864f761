#!/bin/bash
# Each program file carries its version information in the ELF section .zorvik.version, where
# readelf finds it: zorvik the build's version, checkup its own.
set -euo pipefail
version=$1 zorvik=$2 checkup=$3

expect_section() {
    local file=$1 expected=$2 shown
    shown=$(readelf -p .zorvik.version "$file" | sed -n 's/^ *\[ *[0-9a-f]*\] *//p')
    if [ "$shown" != "$expected" ]; then
        printf 'The version section of %s shows\n%s\ninstead of\n%s\n' "$file" "$shown" "$expected" >&2
        exit 1
    fi
}

expect_section "$zorvik" "FileVersion=$version
ProductVersion=$version
FileDescription=zorvik"
expect_section "$checkup" "FileVersion=2.0.0.0
ProductVersion=1.0.0.0
FileDescription=Updatecheck"
