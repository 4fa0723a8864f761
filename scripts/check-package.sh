#!/usr/bin/env bash
# Builds the Debian package and checks it as a user meets it: installed, its menu entry and its
# software-centre entry pass the desktop's validators, the installed program shows its window,
# starts its checker and loads its update module from the install folders, and the package is
# removed again.
# As root the package goes into the system with apt-get (as a user installs a downloaded package);
# otherwise it is unpacked into a scratch root, which the relocatable program runs from as well.
# The package uses a local update server address (preset package-check), so nothing leaves the
# machine. The steps after the build are bounded in time.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=package-check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
rm -f build/$preset/zorvik_*.deb
cpack --preset "$preset" >/dev/null
deb=$(ls build/$preset/zorvik_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
# The windows are laid out for this family; without it their texts would not fit.
dpkg-deb --field "$deb" Depends | grep -qw fonts-liberation ||
  { echo "the package does not depend on fonts-liberation" >&2; exit 1; }

bounded() { timeout --kill-after=10 300 "$@"; }

scratch=""
installed=""
finish() {
  if [ -n "$installed" ]; then
    bounded dpkg --remove zorvik >/dev/null
  fi
  rm -rf "$scratch"
}
trap finish EXIT

if [ "$(id -u)" = 0 ]; then
  bounded env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "./$deb" >/dev/null
  installed=yes
  prefix=/usr
  dpkg-query -W -f='installed: ${Package} ${Version} ${Status}\n' zorvik
else
  scratch=$(mktemp -d)
  dpkg-deb --extract "$deb" "$scratch"
  prefix=$scratch/usr
  echo "not root: unpacked into $scratch"
fi

desktop-file-validate "$prefix/share/applications/de.zorvik.zorvik.desktop"
echo "desktop-file-validate: the menu entry is valid"
appstreamcli validate --no-net "$prefix/share/metainfo/de.zorvik.zorvik.metainfo.xml"
bounded bash scripts/check-installed.sh "$prefix"

if [ -n "$installed" ]; then
  bounded dpkg --remove zorvik >/dev/null
  installed=""
  [ ! -e /usr/bin/zorvik ] && [ ! -e /usr/libexec/zorvik ] && [ ! -e /usr/lib/zorvik ] &&
    [ ! -e /usr/share/zorvik ] ||
    { echo "the package left files behind" >&2; exit 1; }
  echo "removed: nothing of zorvik is left in /usr"
fi
