#!/usr/bin/env bash
# Cross-builds the core, the importer, orvendo-import, orvendo-dump, orvendo-render and
# their tests for 64-bit Windows with MinGW-w64, and runs the tests under Wine in a
# Wine prefix of its own (build-windows/wine), without a display.
#   scripts/windows-build.sh [LINUX_BUILD]
# With LINUX_BUILD (a finished Linux build folder, default build) the tests also
# compare the Windows programs with the Linux ones: the same pictures, the same
# imported files. Prints "windows tests: N passed" on success.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
bau=$quelle/build-windows
linux_bau=$(realpath -m "${1:-build}")
jobs=${ORVENDO_JOBS:-$(nproc)}

for werkzeug in x86_64-w64-mingw32-g++-posix wine; do
  command -v "$werkzeug" >/dev/null || { echo "windows-build: $werkzeug is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -d /usr/src/googletest ] || { echo "windows-build: /usr/src/googletest is missing (googletest)" >&2; exit 1; }

# Every Windows program runs through this launcher: the private prefix, no debug
# output, no display, and no offer to download Mono or Gecko.
mkdir -p "$bau"
# The wine server is started apart, its output going nowhere: one that wine starts
# itself holds the caller's output pipe open until it ends, long after the program.
# Under load a wine process now and then ends at once with status 1 and no output.
# Listing the tests of a program has no other way to fail, so that is tried again;
# a failed list would stop the whole test run.
cat > "$bau/wine-lauf.sh" <<LAUF
#!/bin/sh
export WINEPREFIX="$bau/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wineserver --persistent=30 </dev/null >/dev/null 2>&1
case " \$* " in
  *" --gtest_list_tests "*)
    for versuch in 1 2; do wine "\$@" && exit 0; done ;;
esac
exec wine "\$@"
LAUF
chmod +x "$bau/wine-lauf.sh"
if [ ! -f "$bau/wine/system.reg" ]; then
  echo "== Wine prefix $bau/wine"
  WINEPREFIX="$bau/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= \
    wineboot --init </dev/null >/dev/null 2>&1
  WINEPREFIX="$bau/wine" wineserver --wait
fi

vergleich=()
if [ -x "$linux_bau/orvendo-render" ] && [ -x "$linux_bau/tools/import/orvendo-import" ]; then
  vergleich=(-DORVENDO_LINUX_BAU="$linux_bau")
else
  echo "windows-build: no Linux build in $linux_bau, the comparisons with Linux are left out" >&2
fi

echo "== Windows build (MinGW-w64)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Warnings are errors here as in the sanitizer build, so that Windows-only code stays
# clean too; three checks are off that GCC 12 gets wrong at -O2 inside its own string code.
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-Werror -Wno-restrict -Wno-array-bounds -Wno-stringop-overread" \
  -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$bau/wine-lauf.sh" \
  -DORVENDO_SHELL=OFF -DORVENDO_BENCH=OFF -DORVENDO_UPDATE=OFF -DORVENDO_KATALOG=OFF -DORVENDO_PNG=OFF \
  -DORVENDO_GTEST_QUELLEN=/usr/src/googletest "${launcher[@]}" "${vergleich[@]}" >/dev/null
cmake --build "$bau" -j"$jobs"

echo "== Windows tests (Wine)"
# The server up before the tests start: many wine processes starting a server at once
# can leave one of them without a server to talk to.
"$bau/wine-lauf.sh" cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
# Left out: a scan over 65537 files, which Wine's case-blind name lookup makes take
# many minutes (it is quadratic in the folder's size there, not on NTFS).
# For the same reason a failed test runs once more; one that fails twice fails.
ergebnis=0
ctest --test-dir "$bau" --output-on-failure -j"$jobs" -E 'MoreFilesThanAScanTakes' --repeat until-pass:2 2>&1 |
  tee "$bau/ctest.log" || ergebnis=$?
WINEPREFIX="$bau/wine" wineserver --kill 2>/dev/null || true
bestanden=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$bau/ctest.log")
[ "$ergebnis" -eq 0 ] && [ -n "$bestanden" ] || exit 1
echo "windows tests: $bestanden passed"
