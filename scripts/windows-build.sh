#!/usr/bin/env bash
# Cross-builds Orvendo for 64-bit Windows with MinGW-w64: the window with the
# catalogue, PNG export and the update check, every tool and every test, against the
# libraries scripts/windows-deps.sh builds from Debian's sources (its cache is reused
# when nothing changed). Runs all tests under Wine in a Wine prefix of its own
# (build-windows/wine): the window tests offscreen, one start of the real window on
# a virtual X display. Leaves the program folder build-windows/deploy/, the portable
# zip and the installer build-windows/orvendo-VERSION-setup.exe.
#   scripts/windows-build.sh [LINUX_BUILD]
# With LINUX_BUILD (a finished Linux build folder, default build) the tests also
# compare the Windows programs with the Linux ones: the same pictures, the same
# imported files, the same page in the window. Prints "windows tests: N passed".
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
bau=$quelle/build-windows
linux_bau=$(realpath -m "${1:-build}")
jobs=${ORVENDO_JOBS:-$(nproc)}
mingw=x86_64-w64-mingw32

for werkzeug in $mingw-g++-posix $mingw-strip wine makensis zip Xvfb; do
  command -v "$werkzeug" >/dev/null || { echo "windows-build: $werkzeug is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -d /usr/src/googletest ] || { echo "windows-build: /usr/src/googletest is missing (googletest)" >&2; exit 1; }

echo "== Windows libraries (scripts/windows-deps.sh)"
wurzel=$(bash scripts/windows-deps.sh)
[ -f "$wurzel/.fertig" ] || { echo "windows-build: no libraries in '$wurzel'" >&2; exit 1; }
# The compiler's runtime DLLs, which the Qt DLLs need (the programs of this project
# link theirs statically).
laufzeit_ordner=$(dirname "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$($mingw-g++-posix -print-file-name=libwinpthread-1.dll)

# Every Windows program runs through this launcher: the private prefix (or
# ORVENDO_WINEPREFIX), no debug output, no display unless ORVENDO_WINE_DISPLAY names
# one (a prefix whose programs are to show windows needs it from its first start on), no offer to download Mono
# or Gecko, the Qt DLLs found through WINEPATH. Wine hands no QT_* variable to a
# Windows program, but a WINEQT_* one as QT_*: the launcher passes them on that way.
mkdir -p "$bau"
als_windows() { echo "Z:$1" | tr / '\\'; }
wine_pfad="$(als_windows "$wurzel/bin");$(als_windows "$laufzeit_ordner");$(als_windows "$(dirname "$winpthread")")"
# The wine server is started apart, its output going nowhere: one that wine starts
# itself holds the caller's output pipe open until it ends, long after the program.
# Under load a wine process now and then ends at once with status 1 and no output.
# Listing the tests of a program has no other way to fail, so that is tried again;
# a failed list would stop the whole test run.
cat > "$bau/wine-lauf.sh" <<LAUF
#!/bin/sh
export WINEPREFIX="\${ORVENDO_WINEPREFIX:-$bau/wine}" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="\${ORVENDO_WINE_DISPLAY:-}"
export WINEPATH="$wine_pfad"
for qt in \$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE\$qt=\\"\\\$\$qt\\""
done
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
PKG_CONFIG_LIBDIR="$wurzel/lib/pkgconfig" PKG_CONFIG_PATH= \
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-Werror -Wno-restrict -Wno-array-bounds -Wno-stringop-overread" \
  -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64-x86_64.cmake" -DORVENDO_MINGW_WURZEL="$wurzel" \
  -DCMAKE_PREFIX_PATH="$wurzel" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$bau/wine-lauf.sh" \
  -DORVENDO_SHELL=ON -DORVENDO_BENCH=OFF -DORVENDO_UPDATE=ON -DORVENDO_KATALOG=ON -DORVENDO_PNG=ON \
  -DORVENDO_GTEST_QUELLEN=/usr/src/googletest "${launcher[@]}" "${vergleich[@]}" >/dev/null
cmake --build "$bau" -j"$jobs"

echo "== Windows program folder $bau/deploy"
version=$(sed -n 's/^project(orvendo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deploy=$bau/deploy
rm -rf "$deploy"
mkdir -p "$deploy/platforms" "$deploy/styles" "$deploy/translations"
cp "$bau/orvendo.exe" "$bau/orvendo-render.exe" "$bau/orvendo-catalog.exe" \
   "$bau/tools/import/orvendo-import.exe" "$bau/tools/dump/orvendo-dump.exe" "$deploy/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network; do cp "$wurzel/bin/$dll.dll" "$deploy/"; done
cp "$wurzel/plugins/platforms/qwindows.dll" "$deploy/platforms/"
cp "$wurzel/plugins/styles/"*.dll "$deploy/styles/"
cp "$laufzeit_ordner/libstdc++-6.dll" "$laufzeit_ordner/libgcc_s_seh-1.dll" "$winpthread" "$deploy/"
# Qt's German texts for its own dialogs (Yes/No, the folder picker), from Debian's
# translations: the files are the same on every platform.
cp /usr/share/qt6/translations/qtbase_de.qm "$deploy/translations/"
# Qt looks for its plugins and translations beside the program, not at its build prefix.
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' > "$deploy/qt.conf"
cp -r "$bau/fonts" "$deploy/fonts"
rm -rf "$deploy/fonts/zeichnungen"
mkdir -p "$deploy/RivuvidData" && cp RivuvidData/*.htt "$deploy/RivuvidData/"
find "$deploy" -name '*.exe' -o -name '*.dll' | xargs $mingw-strip --strip-unneeded
zip_datei=$bau/orvendo-$version-windows-x64.zip
rm -f "$zip_datei"
(cd "$bau" && rm -rf "orvendo-$version" && cp -al deploy "orvendo-$version" &&
  zip -qr9 "$zip_datei" "orvendo-$version" && rm -rf "orvendo-$version")

echo "== Windows installer"
# The files of the program folder for the installer, each to install and to remove
# again; a "$" in a name is doubled for NSIS.
nsh=$bau/dateien.nsh
nsis_name() { local n=${1//\$/\$\$}; echo "${n//\//\\}"; }
{
  echo '!macro DATEIEN_INSTALLIEREN'
  (cd "$deploy" && find . -type d | sort) | while read -r d; do
    r=${d#.}; r=${r#/}
    echo "  SetOutPath \"\$INSTDIR${r:+\\$(nsis_name "$r")}\""
    (cd "$deploy" && find "./$r" -maxdepth 1 -type f | sort) | while read -r f; do
      echo "  File \"$(nsis_name "${f#./}")\""
    done
  done
  echo '!macroend'
  echo '!macro DATEIEN_ENTFERNEN'
  (cd "$deploy" && find . -type f | sort) | while read -r f; do echo "  Delete \"\$INSTDIR\\$(nsis_name "${f#./}")\""; done
  (cd "$deploy" && find . -mindepth 1 -type d | sort -r) | while read -r d; do echo "  RMDir \"\$INSTDIR\\$(nsis_name "${d#./}")\""; done
  echo '!macroend'
} > "$nsh"
setup=$bau/orvendo-$version-setup.exe
(cd "$deploy" && makensis -V2 -NOCD -DVERSION="$version" -DDATEIEN="$nsh" -DAUSGABE="$setup" \
  -DSYMBOL="$quelle/packaging/windows/orvendo.ico" "$quelle/packaging/windows/orvendo.nsi")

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
