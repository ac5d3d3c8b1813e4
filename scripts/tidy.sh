#!/usr/bin/env bash
# Checks naming and a few fault-prone constructs with clang-tidy (.clang-tidy) over the
# project's own sources. Needs a configured build folder (default: build); prints every
# finding and exits non-zero when there is one.
#   scripts/tidy.sh [BUILD_DIR] [FILE_REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
filter="${2:-/(src|tests|tools|fuzz|bench)/}"
[ -f "$build/compile_commands.json" ] || { echo "Kein Build-Verzeichnis mit compile_commands.json: $build" >&2; exit 2; }

# clang reads the sources as the compiler does, except for the 1252 execution character
# set that only GCC offers: the texts do not matter to the checks.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
sed 's/-fexec-charset=CP1252//g' "$build/compile_commands.json" > "$db/compile_commands.json"

out="$db/findings.txt"
run-clang-tidy -quiet -p "$db" -j "$(nproc)" "$filter" 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' > "$out" || true
# Findings in the project's files only, each once (headers are seen from many sources).
grep -E "^$(pwd)/.*: (warning|error):" "$out" | grep -v "/build[^/]*/" | sort -u > "$db/unique.txt" || true
cat "$db/unique.txt"
count=$(wc -l < "$db/unique.txt")
if [ "$count" -gt 0 ]; then
  echo "clang-tidy: $count Befunde" >&2
  exit 1
fi
echo "clang-tidy: keine Befunde"
