#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds the programs, prepares a
# demo program directory and starts the hub there.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt): starten Sie ./run.sh in einer Desktop-Sitzung oder mit 'xvfb-run -a ./run.sh'." >&2
  exit 1
fi

./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOX_BUILD_TESTS=OFF >/dev/null
cmake --build build-release

demo="${VOKARI_DEMO_DIR:-$HOME/.local/share/vokari/demo}"
"$top/build-release/bin/make_demo" "$demo"

cd "$demo"
exec "$top/build-release/bin/voxlern"
