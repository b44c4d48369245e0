#!/usr/bin/env bash
# Builds the libFuzzer target with clang (address and undefined-behaviour sanitizers)
# in its own build folder and runs it for a fixed time over the committed corpus.
# New interesting inputs go to a scratch folder; merge them into fuzz/korpus with
#   build-fuzz/fuzz/orvendo_seite_fuzz -merge=1 fuzz/korpus <scratch>
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${ORVENDO_FUZZ_SEKUNDEN:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVENDO_FUZZ=ON -DORVENDO_SHELL=OFF -DORVENDO_BENCH=OFF >/dev/null
cmake --build build-fuzz --target orvendo_seite_fuzz -j"$(nproc)"
mkdir -p fuzz/korpus
neu=$(mktemp -d)
trap 'rm -rf "$neu"' EXIT
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-fuzz/fuzz/orvendo_seite_fuzz -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 "$neu" fuzz/korpus
