#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Orvendo needs.
# Only missing packages are installed; that part needs root (apt-get).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-dejavu-core
  libpng-dev libcurl4-openssl-dev libsodium-dev
  libfreetype-dev xfonts-base
  clang libclang-rt-14-dev
  libsqlite3-dev
  libzvbi-dev libcli11-dev help2man bash-completion qt6-l10n-tools qt6-tools-dev
  desktop-file-utils appstream shared-mime-info dpkg-dev lintian
  xvfb openbox xdotool imagemagick
  g++-mingw-w64-x86-64-posix wine wine64
  chromium
  # the Windows libraries built from Debian's sources (scripts/windows-deps.sh)
  autoconf automake libtool tcl qt6-base-dev-tools ca-certificates
  # the Windows installer, the portable zip and the installed window's test
  nsis zip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO=sudo; else
    echo "Please run as root to install: ${missing[*]}" >&2; exit 1
  fi
else
  SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
