#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers)
# in their own build folder and runs each for a fixed share of the time over its
# committed corpus: the display driver (fuzz/korpus) and the importer's readers
# (fuzz/import_korpus/<target>). New interesting inputs go to a scratch folder;
# merge those that found faults into the corpus with, for instance,
#   build-fuzz/fuzz/orvendo_t42_fuzz -merge=1 fuzz/import_korpus/t42 <scratch>
# ORVENDO_FUZZ_SEKUNDEN is the time of the whole run (default 160 s).
set -euo pipefail
cd "$(dirname "$0")/.."
gesamt=${ORVENDO_FUZZ_SEKUNDEN:-160}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVENDO_FUZZ=ON -DORVENDO_SHELL=OFF -DORVENDO_BENCH=OFF >/dev/null
ziele=(seite t42 ts tti zusammensetzung)
cmake --build build-fuzz -j"${ORVENDO_FUZZ_JOBS:-$(nproc)}" --target $(printf 'orvendo_%s_fuzz ' "${ziele[@]}")
neu=$(mktemp -d)
trap 'rm -rf "$neu"' EXIT
bilanz=""
for ziel in "${ziele[@]}"; do
  # The display driver gets two fifths of the time, each importer target the rest in equal parts.
  if [ "$ziel" = seite ]; then sekunden=$((gesamt * 2 / 5)); korpus=fuzz/korpus
  else sekunden=$((gesamt * 3 / 20)); korpus=fuzz/import_korpus/$ziel; fi
  [ "$sekunden" -ge 1 ] || sekunden=1
  mkdir -p "$korpus" "$neu/$ziel" build-fuzz/funde
  echo "== fuzzing $ziel for $sekunden s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-fuzz/fuzz/orvendo_${ziel}_fuzz -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/funde/$ziel-" "$neu/$ziel" "$korpus" >"$neu/$ziel.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$neu/$ziel.log"
    echo "fuzzing $ziel failed (exit $status); the input is in build-fuzz/funde"
    exit "$status"
  fi
  grep -E "^#[0-9]+.*DONE" "$neu/$ziel.log" || true
  ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$neu/$ziel.log")
  bilanz="$bilanz $ziel=${ausfuehrungen:-?}"
done
echo "fuzz executions:$bilanz"
