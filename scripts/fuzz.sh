#!/usr/bin/env bash
# Builds every fuzz target (fuzz/*.cpp) with clang, libFuzzer, ASan and UBSan and runs
# each for the given number of seconds, or to the given number of executions; prints
# executions, time and findings per target.
#
#   scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]     (default 60 s, all targets)
#   scripts/fuzz.sh -runs=10000000 [TARGET...]          (ten million executions each)
#   scripts/fuzz.sh -runs=10000000 3600 [TARGET...]     (the same, at most an hour each)
#
# A target whose reader lives outside src/core names its source in a comment line
# "// reader: src/<folder>/<file>.cpp" (the header beside it is taken along).
#
# Work files go to build-fuzz/: the growing corpus per target (the repository's
# fuzz/corpus/<target>/ is only read) and findings/<target>/ with the inputs that
# crashed, leaked or hung. Copy a finding into fuzz/regressions/<target>/ once it is
# fixed, so the core tests replay it. Exit status 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

# Leading limits: a number of seconds, -runs=N, -max_total_time=S (both: the first
# reached ends the run).
limit=()
while [ $# -gt 0 ]; do
  case "$1" in
  -runs=* | -max_total_time=*) limit+=("$1") ;;
  *[!0-9]* | "") break ;;
  *) limit+=(-max_total_time="$1") ;;
  esac
  shift
done
[ ${#limit[@]} -eq 0 ] && limit=(-max_total_time=60)

# clang with its libFuzzer runtime and iconv; installed when missing.
need=()
command -v clang++ >/dev/null || need+=(clang)
command -v iconv >/dev/null || need+=(libc-bin)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

out=build-fuzz
mkdir -p "$out/src" "$out/obj"

# The sources are Windows-1252 text for the compiler (gcc: -fexec-charset=CP1252);
# clang has no such option, so it compiles copies converted to 1252 (characters 1252
# lacks can stand only in comments and are dropped).
rm -rf "$out/src"
mkdir -p "$out/src/core" "$out/src/fuzz/support"
readers=$(sed -n 's|^// reader: *||p' fuzz/*.cpp | sort -u)
for f in src/core/*.cpp src/core/*.h fuzz/*.cpp fuzz/*.h fuzz/support/*.cpp \
  $readers ${readers//.cpp/.h}; do
  mkdir -p "$out/src/$(dirname "${f#src/}")"
  iconv -c -f UTF-8 -t CP1252 "$f" >"$out/src/${f#src/}"
done

# -O2: about a sixth more executions a second than -O1 under the sanitizers.
flags=(-std=c++20 -O2 -g -fno-omit-frame-pointer -Wno-invalid-source-encoding
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -I"$out/src")

# The core library once, for all targets.
# The copies are new each time, so an object is rebuilt when its source or any core
# header differs from the last build.
cat "$out"/src/core/*.h >"$out/obj/headers.now"
headers_changed=0
cmp -s "$out/obj/headers.now" "$out/obj/headers.last" || headers_changed=1
core_objects=()
for f in "$out"/src/core/*.cpp; do
  o="$out/obj/$(basename "${f%.cpp}").o"
  if [ ! -f "$o" ] || [ "$headers_changed" -eq 1 ] || ! cmp -s "$f" "$out/obj/$(basename "$f").last"; then
    clang++ "${flags[@]}" -fsanitize=fuzzer-no-link -c "$f" -o "$o"
    cp "$f" "$out/obj/$(basename "$f").last"
  fi
  core_objects+=("$o")
done
mv "$out/obj/headers.now" "$out/obj/headers.last"
clang++ "${flags[@]}" -fsanitize=fuzzer-no-link -c "$out/src/fuzz/support/fail.cpp" -o "$out/obj/fail.o"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do targets+=("$(basename "${f%.cpp}")"); done
fi

failed=0
summary=()
for t in "${targets[@]}"; do
  echo "== $t: building"
  own=()
  for r in $(sed -n 's|^// reader: *src/||p' "fuzz/$t.cpp"); do own+=("$out/src/$r"); done
  clang++ "${flags[@]}" -fsanitize=fuzzer "$out/src/fuzz/$t.cpp" "${own[@]}" "$out/obj/fail.o" \
    "${core_objects[@]}" -lpugixml -o "$out/$t"
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
  # The largest input a target is given: a target may say "// max_len: N" (its
  # format's interesting cases fit, and each run stays cheap).
  maxlen=$(sed -n 's|^// max_len: *||p' "fuzz/$t.cpp")
  echo "== $t: fuzzing (${limit[*]})"
  log="$out/$t.log"
  started=$(date +%s)
  # One process per corpus: -reload=0 spares it reading its corpus again every second.
  set +e
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "./$out/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="${maxlen:-65536}" \
    -reload=0 -print_final_stats=1 -artifact_prefix="$out/findings/$t/" \
    "$out/corpus/$t" "${seeds[@]}" >"$log" 2>&1
  status=$?
  set -e
  took=$(($(date +%s) - started))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  findings=$(find "$out/findings/$t" -type f | wc -l)
  [ "$status" -ne 0 ] && [ "$findings" -eq 0 ] && findings="?" # stopped without an artifact
  if [ "$status" -ne 0 ] || [ "$findings" != 0 ]; then
    failed=1
    grep -m5 -E "ERROR|runtime error|check failed|SUMMARY" "$log" || true
  fi
  summary+=("$(printf '%-16s %14s executions %7s s  %s findings' "$t" "${runs:-0}" "$took" \
    "$findings")")
done

echo
echo "target                 executions    time  findings (build-fuzz/findings/<target>/)"
printf '%s\n' "${summary[@]}"
exit "$failed"
