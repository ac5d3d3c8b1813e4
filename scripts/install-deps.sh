#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the programs.
# Only missing packages are installed; needs root or sudo for that.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-translations-l10n qt6-multimedia-dev qt6-svg-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libqt6opengl6-dev libgl-dev libglx-dev libxkbcommon-dev libx11-dev
  libpugixml-dev libgtest-dev libgmock-dev fonts-dejavu-core poppler-utils xvfb xauth xdotool
  librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream libxml2-utils
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  libespeak-ng-dev espeak-ng-data
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Bitte als root ausführen oder sudo installieren: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
echo "Installiere fehlende Pakete: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
