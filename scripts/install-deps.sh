#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing zorvik need, where missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsodium-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  qt6-gtk-platformtheme gnome-themes-extra qt6ct
  dbus dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  minisign poppler-utils binutils
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
  curl libxcb1-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ] || [ "${CI:-}" = "true" ]; then
  apt-get update -q
  [ "${#missing[@]}" -gt 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
exit 0
