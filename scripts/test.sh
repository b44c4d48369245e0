#!/usr/bin/env bash
# Builds Orvendo and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run),
# then a short fixed-length fuzzing run over the page display driver. Where
# MinGW-w64 and Wine are installed, the whole program is also cross-built for
# Windows (with the libraries of scripts/windows-deps.sh, from its cache or built
# meanwhile in the background) and its tests run under Wine, compared with the
# normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

mit_windows=0
command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && mit_windows=1
if [ "$mit_windows" = 1 ]; then
  # The Windows libraries while the Linux builds run: a no-op once they are cached.
  mkdir -p build-windows
  bash scripts/windows-deps.sh >build-windows/deps.log 2>&1 &
  deps=$!
fi

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" 2>&1 | tee build/ctest.log
normal=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVENDO_SANITIZE=ON -DORVENDO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" 2>&1 | tee build-asan/ctest.log
sanitizer=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build-asan/ctest.log)

windows=0
if [ "$mit_windows" = 1 ]; then
  wait "$deps" || { cat build-windows/deps.log >&2; echo "== Windows libraries failed" >&2; exit 1; }
  bash scripts/windows-build.sh build
  windows=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build-windows/ctest.log)
else
  echo "== Windows build left out: MinGW-w64 (g++-mingw-w64-x86-64-posix) or Wine is missing"
fi

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  bash scripts/fuzz.sh
fi

echo "tests: $((normal + sanitizer + windows)) passed, 0 failed"
