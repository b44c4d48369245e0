#!/usr/bin/env bash
# Takes the screenshots of the AppStream data (packaging/linux/screenshots/) from the
# window itself: the viewer on the demo archive under Xvfb with a window manager, in
# a home folder of its own so that no setting of the user's shows. Run it after a
# change that shows in the window and commit the pictures.
#   bash scripts/bildschirmfotos.sh [BUILD] [en]   (default build/; "en": the English window,
#                                                 into /tmp/orvendo-bildschirmfotos-en, for a look)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ziel=packaging/linux/screenshots
sprache=${2:-de}
[ "$sprache" = en ] && ziel=/tmp/orvendo-bildschirmfotos-en
for werkzeug in Xvfb openbox xdotool import; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
cmake --build "$build" --target orvendo orvendo_fonts >/dev/null

heim=$(mktemp -d)
anzeige=:$((90 + RANDOM % 100))
prozesse=()
aufraeumen() {
  for p in "${prozesse[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$heim"
}
trap aufraeumen EXIT
Xvfb "$anzeige" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 & prozesse+=($!)
sleep 1
export DISPLAY=$anzeige HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_CACHE_HOME=$heim/.cache \
  XDG_DATA_HOME=$heim/.local/share LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 & prozesse+=($!)
# The language as the settings store it (Sprache/Sprache), in the private home.
mkdir -p "$XDG_CONFIG_HOME/Orvendo"
printf '[General]\nSprache=%s\n' "$sprache" > "$XDG_CONFIG_HOME/Orvendo/Sprache.conf"
sleep 1
"$build"/orvendo >/dev/null 2>&1 & prozesse+=($!)
fenster=
for _ in $(seq 50); do
  fenster=$(xdotool search --onlyvisible --class orvendo 2>/dev/null | head -1) && [ -n "$fenster" ] && break
  sleep 0.2
done
[ -n "$fenster" ] || { echo "the window did not open" >&2; exit 1; }
xdotool windowactivate --sync "$fenster" 2>/dev/null || true
sleep 2

mkdir -p "$ziel"
foto() {  # foto NAME: the window with its frame, as the user sees it
  sleep 1.5
  import -window "$(xdotool getactivewindow 2>/dev/null || echo "$fenster")" -frame "$ziel/$1.png"
  echo "$ziel/$1.png"
}
foto tafel
# Page 250 carries level 2.5 enhancements; typed as on the keypad.
xdotool type --delay 150 250
foto stufe25
