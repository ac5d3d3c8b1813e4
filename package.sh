#!/usr/bin/env bash
# Builds the Debian package vokari_<version>_amd64.deb into this directory: installs what
# is missing, builds the programs with Debian's hardening flags and packs the installed
# tree with CPack (dependencies found from the programs by dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
  cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOX_BUILD_TESTS=OFF >/dev/null
cmake --build build-deb
rm -f build-deb/vokari_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
cp build-deb/vokari_*.deb .
echo "Fertig: $(ls vokari_*.deb) (installieren mit: sudo apt install ./$(ls vokari_*.deb))"
