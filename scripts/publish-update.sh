#!/usr/bin/env bash
# Signs an update for the Linux program and prints the update server's answer to it.
#   scripts/publish-update.sh SECRET_KEY FILE VERSION INFO [INFO2]
# SECRET_KEY  the maker's minisign secret key (minisign asks for its password, if it has one)
# FILE        the package to publish, e.g. build/release/zorvik_4.0.1.0_amd64.deb
# VERSION     its version, numbers joined by dots, e.g. 4.0.1.0
# INFO INFO2  what the update window tells the user about it (INFO2 may be left out)
#
# Writes FILE.minisig beside FILE; its trusted comment names the file, which the program checks.
# Upload both into the server's /updates/downloads/. The answer lines go to standard output,
# exactly as the server returns them: UTF-8, each line ended by CR LF (see README.md).
set -euo pipefail
if [ $# -lt 4 ] || [ $# -gt 5 ]; then
  sed -n '2,7s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
key=$1 file=$2 version=$3
info=("${@:4}")
name=$(basename -- "$file")
fail() {
  echo "publish-update: $*" >&2
  exit 1
}

[ -f "$key" ] || fail "no secret key at $key"
[ -f "$file" ] || fail "no file at $file"
[[ "$version" =~ ^[0-9]{1,9}(\.[0-9]{1,9}){0,3}$ ]] ||
  fail "the version '$version' is not one to four numbers joined by dots"
# The program takes line 2 as a plain file name and refuses anything else.
[[ "$name" != *[\\:]* && "$name" != . && "$name" != .. ]] ||
  fail "the file name '$name' is no plain file name"
for line in "$name" "${info[@]}"; do
  [[ "$line" != *[[:cntrl:]]* ]] || fail "a line break or control character in '$line'"
  [ "${#line}" -le 200 ] || fail "longer than 200 characters: '$line'"
done
[ -n "${info[0]// /}" ] || fail "the first information line is empty"

minisign -S -s "$key" -m "$file" -x "$file.minisig" -c "signature of $name" \
  -t "timestamp:$(date +%s)	file:$name" >&2

{
  echo "Upload into /updates/downloads/ of the update server:"
  echo "  $file"
  echo "  $file.minisig"
  echo "The server answers the Linux program's update request (AppName=zorvik) with these lines:"
} >&2
printf '%s\r\n' "$version" "$name" "${info[@]}"
