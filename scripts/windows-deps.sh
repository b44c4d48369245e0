#!/usr/bin/env bash
# Builds the libraries the Windows program needs, which Debian ships for Linux only:
# Qt 6 (Core, Gui, Widgets, Network, Test), SQLite with FTS5, zlib, libpng, libsodium
# and curl (Schannel for TLS). The sources are Debian's own source packages, fetched
# through an apt configuration of this script (its own sources list, lists and
# package cache below the cache folder; the system's apt sources stay untouched) and
# checked against the checksums of their .dsc; the build is Debian's MinGW-w64.
#   scripts/windows-deps.sh [--refresh]
# Prints the folder of the finished libraries on its last line (also kept as the
# link CACHE/aktuell). Each part is built into CACHE/teile/NAME-KEY, where KEY is a
# checksum of its source version, of its build steps here and of the parts it uses,
# so a part is built again only when one of those changes; everything else comes
# from the cache. --refresh reads the newest package lists (security updates) first.
# CACHE is $ORVENDO_MINGW_CACHE, default ~/.cache/orvendo/mingw.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
cache=${ORVENDO_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvendo/mingw}
jobs=${ORVENDO_JOBS:-$(nproc)}
auffrischen=0
[ "${1:-}" = --refresh ] && auffrischen=1
mingw=x86_64-w64-mingw32
mkdir -p "$cache"
exec 3>&1 1>&2  # what it says goes to stderr; stdout carries only the folder
exec 9>"$cache/.lock"
flock 9  # one build of the cache at a time

for werkzeug in $mingw-gcc-posix $mingw-g++-posix dpkg-source autoreconf libtoolize cmake ninja tclsh; do
  command -v "$werkzeug" >/dev/null || { echo "windows-deps: $werkzeug is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# ---- apt of its own: deb-src entries, lists and downloads below the cache ----
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/quellen"
cat > "$apt_dir/sources.list" <<'LISTE'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LISTE
: > "$apt_dir/status"
apt_eigen=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::State::status="$apt_dir/status"
  -o Dir::Cache="$apt_dir" -o Dir::Cache::archives="$apt_dir/archives"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root -o Acquire::Languages=none)
if [ "$auffrischen" = 1 ] || ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
  echo "== windows-deps: package lists (deb-src bookworm, bookworm-updates, bookworm-security)"
  apt-get "${apt_eigen[@]}" -qq update
fi

# The newest source version in the lists, or for Qt exactly the host's version: a Qt
# cross build runs the host's moc, rcc and uic, which must be of the same release.
quellversion() {
  apt-cache "${apt_eigen[@]}" showsrc "$1" 2>/dev/null |
    sed -n 's/^Version: //p' | sort -V | tail -1
}
declare -A version
for paket in zlib libpng1.6 sqlite3 libsodium curl; do
  version[$paket]=$(quellversion "$paket")
  [ -n "${version[$paket]}" ] || { echo "windows-deps: no source of $paket in the lists" >&2; exit 1; }
done
version[qt6-base]=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[ -n "${version[qt6-base]}" ] || { echo "windows-deps: qt6-base-dev (the host Qt) is missing" >&2; exit 1; }

# Fetches PACKAGE=VERSION once, checks every file against the SHA-256 sums of the .dsc
# (apt has checked the .dsc against the signed lists), unpacks it; prints the folder.
quelle_holen() {
  local paket=$1 ver=$2 ziel=$apt_dir/quellen/$1_$2
  if [ ! -f "$ziel/.fertig" ]; then
    rm -rf "$ziel"; mkdir -p "$ziel"
    (cd "$ziel" && apt-get "${apt_eigen[@]}" -qq source --download-only "$paket=$ver" >/dev/null)
    local dsc; dsc=$(ls "$ziel"/*.dsc)
    awk '/^Checksums-Sha256:/{an=1;next} /^[^ ]/{an=0} an&&NF==3{print $1"  "$3}' "$dsc" > "$ziel/sha256"
    [ -s "$ziel/sha256" ] || { echo "windows-deps: $dsc names no SHA-256 sums" >&2; exit 1; }
    (cd "$ziel" && sha256sum --quiet -c sha256) >&2 || { echo "windows-deps: $paket $ver does not match its .dsc" >&2; exit 1; }
    (cd "$ziel" && dpkg-source --no-check -x "$(basename "$dsc")" quelle >/dev/null)
    touch "$ziel/.fertig"
  fi
  echo "$ziel/quelle"
}

# ---- build steps, one function per part: their text is part of the key ----
toolchain=$cache/toolchain.cmake
cat > "$toolchain" <<KETTE
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $mingw-gcc-posix)
set(CMAKE_CXX_COMPILER $mingw-g++-posix)
set(CMAKE_RC_COMPILER $mingw-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$mingw \${ORVENDO_ZUSATZ_WURZEL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
KETTE
konfig_env=(CC=$mingw-gcc-posix CXX=$mingw-g++-posix AR=$mingw-ar RANLIB=$mingw-ranlib
  STRIP=$mingw-strip RC=$mingw-windres WINDRES=$mingw-windres)

# zlib: the static library only (Debian's source has no win32/ folder for the DLL).
bau_zlib() {
  local src=$1 pre=$2
  mkdir -p "$pre/lib" "$pre/include"
  (cd "$src" && env "${konfig_env[@]}" CHOST=$mingw CFLAGS="-O2" ./configure --static --prefix="$pre" >/dev/null &&
    make -j"$jobs" libz.a >/dev/null &&
    cp libz.a "$pre/lib/" && cp zlib.h zconf.h "$pre/include/")
  mkdir -p "$pre/lib/pkgconfig"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\nName: zlib\nDescription: zlib\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$pre" "$3" > "$pre/lib/pkgconfig/zlib.pc"
}

# libpng: static, against the zlib above.
bau_libpng() {
  local src=$1 pre=$2 zlib=$4
  (cd "$src" && mkdir -p bau && cd bau &&
    env "${konfig_env[@]}" ../configure --host=$mingw --prefix="$pre" --disable-shared --enable-static \
      CPPFLAGS="-I$zlib/include" LDFLAGS="-L$zlib/lib" CFLAGS="-O2" >/dev/null &&
    make -j"$jobs" >/dev/null && make install >/dev/null)
}

# SQLite: the amalgamation made on the host from Debian's full source, then one
# MinGW compile with FTS5 into a static library.
bau_sqlite() {
  local src=$1 pre=$2
  (cd "$src" && mkdir -p bau && cd bau &&
    ../configure --disable-shared >/dev/null && make sqlite3.c >/dev/null &&
    $mingw-gcc-posix -O2 -DSQLITE_ENABLE_FTS5 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA \
      -c sqlite3.c -o sqlite3.o &&
    $mingw-ar rcs libsqlite3.a sqlite3.o &&
    mkdir -p "$pre/lib" "$pre/include" && cp libsqlite3.a "$pre/lib/" && cp sqlite3.h sqlite3ext.h "$pre/include/")
}

# libsodium: static; Debian's source needs its build files made again.
bau_libsodium() {
  local src=$1 pre=$2
  (cd "$src" && autoreconf -fi >/dev/null 2>&1 && mkdir -p bau && cd bau &&
    env "${konfig_env[@]}" ../configure --host=$mingw --prefix="$pre" --disable-shared --enable-static \
      CFLAGS="-O2" >/dev/null &&
    make -j"$jobs" >/dev/null && make install >/dev/null)
}

# curl: static, TLS through Windows' own Schannel (no OpenSSL), zlib for compressed
# answers, nothing else optional; FTP stays on (the update service may name ftp://).
bau_curl() {
  local src=$1 pre=$2 zlib=$4
  (cd "$src" && { [ -x configure ] || autoreconf -fi >/dev/null 2>&1; } && mkdir -p bau && cd bau &&
    env "${konfig_env[@]}" ../configure --host=$mingw --prefix="$pre" --disable-shared --enable-static \
      --with-schannel --without-openssl --without-gnutls --without-libssh2 --without-libpsl \
      --without-nghttp2 --without-brotli --without-zstd --without-libidn2 --without-librtmp \
      --disable-ldap --disable-ldaps --disable-manual --disable-docs --with-zlib="$zlib" \
      CFLAGS="-O2" >/dev/null &&
    make -j"$jobs" -C lib >/dev/null && make -C lib install >/dev/null && make -C include install >/dev/null &&
    make install-pkgconfigDATA >/dev/null 2>&1 || true)
  [ -f "$pre/lib/libcurl.a" ]
}

# Qt: shared libraries against the host Qt's tools, only the modules the window
# needs, bundled third-party code. Two faults of this source and release are stepped
# around: Debian's tarball drops src/3rdparty/wintab (no tablet events then), and
# Qt 6.4 leaves the DirectWrite 3 font database out of qwindows.dll without Direct2D.
bau_qt() {
  local src=$1 pre=$2 qt_launcher=()
  command -v ccache >/dev/null && qt_launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  rm -rf "$src/bau"; mkdir -p "$src/bau"
  (cd "$src/bau" &&
    cmake .. -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$pre" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
      "${qt_launcher[@]}" -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF \
      -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
      -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
      -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF \
      -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
      -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
      -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
      >"$src/bau/konfig.log" 2>&1 &&
    cmake --build . -j"$jobs" >"$src/bau/bau.log" 2>&1 &&
    cmake --install . >/dev/null) || { echo "windows-deps: Qt failed, see $src/bau/*.log" >&2; return 1; }
}

# ---- build what has changed ----
declare -A schluessel ordner
teil_bauen() {  # NAME PACKAGE FUNCTION [PARTS IT USES...]
  local name=$1 paket=$2 funktion=$3; shift 3
  local abh="" t
  for t in "$@"; do abh+="${schluessel[$t]} "; done
  local k; k=$( { echo "$paket ${version[$paket]}"; echo "$abh"; declare -f "$funktion"; printf '%s\n' "${konfig_env[@]}"; cat "$toolchain"; } |
    sha256sum | cut -c1-12)
  schluessel[$name]=$k
  local pre=$cache/teile/$name-$k
  ordner[$name]=$pre
  if [ -f "$pre/.fertig" ]; then return 0; fi
  echo "== windows-deps: $name from $paket ${version[$paket]}"
  local anfang=$SECONDS src
  src=$(quelle_holen "$paket" "${version[$paket]}")
  rm -rf "$pre" "$src/bau"
  local mit=()
  for t in "$@"; do mit+=("${ordner[$t]}"); done
  "$funktion" "$src" "$pre" "${version[$paket]}" "${mit[@]}"
  rm -rf "$src/bau"
  touch "$pre/.fertig"
  echo "   $name: $((SECONDS - anfang)) s"
}
teil_bauen zlib zlib bau_zlib
teil_bauen libpng libpng1.6 bau_libpng zlib
teil_bauen sqlite sqlite3 bau_sqlite
teil_bauen libsodium libsodium bau_libsodium
teil_bauen curl curl bau_curl zlib
teil_bauen qt qt6-base bau_qt

# All parts in one folder (hard links), named by the keys of its parts.
gesamt_k=$(printf '%s\n' "${schluessel[@]}" | sort | sha256sum | cut -c1-12)
gesamt=$cache/$gesamt_k
if [ ! -f "$gesamt/.fertig" ]; then
  rm -rf "$gesamt"; mkdir -p "$gesamt"
  for t in zlib libpng sqlite libsodium curl qt; do cp -al "${ordner[$t]}/." "$gesamt/"; done
  rm -f "$gesamt/.fertig"
  # pkg-config files name the prefix they were built for; point them here.
  for pc in "$gesamt"/lib/pkgconfig/*.pc; do
    sed "s|^prefix=.*|prefix=$gesamt|" "$pc" > "$pc.neu" && rm -f "$pc" && mv "$pc.neu" "$pc"
  done
  printf '%s\n' "qt6-base ${version[qt6-base]}" "zlib ${version[zlib]}" "libpng1.6 ${version[libpng1.6]}" \
    "sqlite3 ${version[sqlite3]}" "libsodium ${version[libsodium]}" "curl ${version[curl]}" > "$gesamt/VERSIONEN"
  touch "$gesamt/.fertig"
fi
ln -sfn "$gesamt_k" "$cache/aktuell"
echo "$gesamt" >&3
