#!/usr/bin/env bash
# The Windows installer and the installed window under Wine, on a virtual X display:
# a silent install for the current user (Start menu entry, file types, uninstall
# entry), the program started from where it was installed, showing the demo page as
# the Linux orvendo-render draws it; a catalogue search that finds a word and opens
# its page; quitting through the menu, after which the folder list is the registry
# value HTT of HKCU\Software\Orvendo\Pfade; a silent uninstall that leaves nothing of
# the program but the user's settings and catalogue, and with /ALLES not those
# either; and a silent install for all users, removed again. Before the window, the
# answers to --version and to an unknown option, which come in message boxes.
#   installiert_test.sh SETUP.exe WINE_LAUNCHER LINUX_RENDER DEMO_FOLDER WORK_FOLDER
# The screenshots stay in WORK_FOLDER.
set -euo pipefail
setup=$1 lauf=$2 render=$3 seiten=$4 ordner=$5
hier=$(cd "$(dirname "$0")" && pwd)
# The real window on the display: none of the test runs' Qt settings (the offscreen
# platform above all, which the program folder does not even hold).
for v in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$v"; done
[ -d "$ordner/wine" ] && WINEPREFIX=$ordner/wine wineserver --kill 2>/dev/null || true
rm -rf "$ordner"
mkdir -p "$ordner"
fehler() { echo "FAILED: $*" >&2; exit 1; }
reg_wert() {  # KEY VALUE: the value's data, empty when it is not there
  "$lauf" reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" || true
}
reg_standard() {  # KEY: its default value
  "$lauf" reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p' || true
}
reg_da() { "$lauf" reg query "$1" </dev/null >/dev/null 2>&1; }
unix_pfad() { "$lauf" winepath -u "$1" </dev/null 2>/dev/null | tr -d '\r'; }
windows_umgebung() { "$lauf" cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r'; }
warten_bis() {  # SECONDS COMMAND...: true once the command is
  local bis=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -lt $bis ] || return 1; sleep 0.5; done
}

# ---- a virtual display with a window manager ----
anzeige=""
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then anzeige=:$n; break; fi
done
[ -n "$anzeige" ] || fehler "no free X display"
prozesse=()
aufraeumen() { for p in "${prozesse[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap aufraeumen EXIT
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
prozesse+=($!)
anzeige_da() { DISPLAY=$anzeige xdotool getdisplaygeometry >/dev/null 2>&1; }
warten_bis 20 anzeige_da || fehler "Xvfb did not start"
DISPLAY=$anzeige openbox >/dev/null 2>&1 &
prozesse+=($!)
export DISPLAY=$anzeige
# A Wine prefix of its own, made with the display: the prefix of the other tests
# runs without one, and Wine's desktop process keeps the display it started with.
export ORVENDO_WINEPREFIX=$ordner/wine ORVENDO_WINE_DISPLAY=$anzeige
"$lauf" wineboot --init </dev/null >/dev/null 2>&1 || fehler "no Wine prefix"
aufraeumen() {
  WINEPREFIX=$ORVENDO_WINEPREFIX wineserver --kill 2>/dev/null || true
  for p in "${prozesse[@]}"; do kill "$p" 2>/dev/null || true; done
}
bild() { import -window root "$ordner/$1.png" && convert "$ordner/$1.png" "$ordner/$1.ppm"; }

# ---- the page pictures as the Linux build draws them (zoom 1 to 3, every flash phase) ----
referenz() {  # PAGE_FILE NAME
  local z ph
  for z in 1 2 3; do for ph in 0 1 2 3 4 5; do
    TMPDIR=$ordner "$render" "$seiten/$1" --archive "$seiten" --zoom $z --phase $ph -o "$ordner/$2_${z}_$ph.ppm" >/dev/null
  done; done
}
referenz P10000000000.htt demo100
referenz P10100000000.htt demo101
seite_gleich() {  # SCREENSHOT NAME: the page NAME stands in the screenshot (header row left out)
  bild "$1" && SKIP_ROWS=10 python3 "$hier/seitenbereich.py" "$ordner/$1.ppm" "$ordner/$2"_*.ppm >/dev/null
}

# ---- install for the current user ----
"$lauf" reg delete 'HKCU\Software\Orvendo' /f </dev/null >/dev/null 2>&1 || true
"$lauf" "$setup" /S </dev/null >/dev/null 2>&1 || fehler "the silent install failed"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendo'
ziel_win=$(reg_wert "$uninstall_key" InstallLocation)
[ -n "$ziel_win" ] || fehler "no InstallLocation in $uninstall_key"
ziel=$(unix_pfad "$ziel_win")
lokal=$(unix_pfad "$(windows_umgebung LOCALAPPDATA)")
[ "$(realpath -m "$ziel")" = "$(realpath -m "$lokal/Programs/Orvendo")" ] || fehler "installed in $ziel, not below %LOCALAPPDATA%\\Programs"
for datei in orvendo.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll translations/qtbase_de.qm \
             libstdc++-6.dll fonts RivuvidData/P10000000000.htt orvendo-render.exe; do
  [ -e "$ziel/$datei" ] || fehler "$datei is not installed"
done
startmenue=$(unix_pfad "$(windows_umgebung APPDATA)")/Microsoft/Windows/Start\ Menu/Programs/Orvendo.lnk
[ -f "$startmenue" ] || fehler "no Start menu entry at $startmenue"
[ "$(reg_standard 'HKCU\Software\Classes\.htt')" = Orvendo.Seite ] || fehler ".htt is not Orvendo's"
befehl=$(reg_standard 'HKCU\Software\Classes\Orvendo.Seite\shell\open\command')
[ "$befehl" = "\"$ziel_win\\orvendo.exe\" \"%1\"" ] || fehler "open command of page files: $befehl"
reg_da 'HKCU\Software\Classes\.t42\OpenWithProgids' || fehler ".t42 captures are not offered to Orvendo"
echo "installed in $ziel_win"

# ---- a window program has no console: --version and a usage error in a message box ----
# Return closes the box, and the program ends with the command line's code (0, and
# 2 for a usage error) without having opened its window: the main window would not
# close on Return.
auskunft() {  # EXIT_CODE NAME ARGUMENT...
  local soll=$1 name=$2; shift 2
  rm -f "$ordner/$name.rc"
  (code=0; "$lauf" "$ziel_win\\orvendo.exe" "$@" </dev/null >/dev/null 2>&1 || code=$?; echo $code >"$ordner/$name.rc") &
  kasten=""
  kasten_da() { kasten=$(xdotool search --onlyvisible --name '^Orvendo$' 2>/dev/null | head -1); [ -n "$kasten" ]; }
  warten_bis 60 kasten_da || fehler "orvendo $*: no message box"
  sleep 1
  bild "$name"
  # the box may take the keyboard only after a moment: Return again until it ends
  local versuch
  for versuch in 1 2 3 4 5 6; do
    xdotool windowactivate --sync "$kasten" 2>/dev/null || xdotool windowfocus --sync "$kasten" 2>/dev/null || true
    xdotool key Return
    warten_bis 5 test -s "$ordner/$name.rc" && break
  done
  [ -s "$ordner/$name.rc" ] || fehler "orvendo $*: Return did not end it (see $ordner/$name.png)"
  [ "$(cat "$ordner/$name.rc")" = "$soll" ] || fehler "orvendo $*: exit code $(cat "$ordner/$name.rc"), not $soll"
}
auskunft 2 unbekannt --gibt-es-nicht
auskunft 0 version --version
echo "--version and an unknown option: message boxes, exit codes 0 and 2"

# ---- the installed window: demo page, catalogue search, quit through the menu ----
# Started from another folder, as Explorer would: the demo comes from beside the program.
(cd "$ordner" && exec "$lauf" "$ziel_win\\orvendo.exe" </dev/null >"$ordner/orvendo.log" 2>&1) &
programm=$!
prozesse+=($programm)
fenster=""
finden() { fenster=$(xdotool search --onlyvisible --name '^Orvendo$' 2>/dev/null | head -1); [ -n "$fenster" ]; }
warten_bis 60 finden || fehler "no window"
warten_bis 60 seite_gleich demo demo100 || fehler "the demo page differs from the Linux picture (see $ordner/demo.png)"
echo "demo page 100 as on Linux"

# The catalogue is made in the background; then Ctrl+F, a word of page 101 only.
sleep 3
xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
xdotool key --clearmodifiers ctrl+f
sleep 2
xdotool type --delay 60 "Schatten"
xdotool key Return
sleep 2
bild suche
# F3 opens the (first and only) result; closing the search takes its marks off.
xdotool key F3
sleep 1
bild treffer
xdotool key Escape
warten_bis 20 seite_gleich nach_suche demo101 || fehler "the search did not open page 101 (see $ordner/suche.png, $ordner/nach_suche.png)"
echo "catalogue search opened page 101"

# Quit: the program's menu (the first of the bar), its first item, then "Ja".
xdotool windowactivate --sync "$fenster" 2>/dev/null || true
xdotool mousemove --window "$fenster" 40 12 click 1
sleep 1
bild menue
xdotool key Down Return
sleep 1
bild frage
xdotool key alt+j
warten_bis 30 bash -c "! kill -0 $programm 2>/dev/null" || fehler "the program did not end through its menu (see $ordner/frage.png)"
htt=$(reg_wert 'HKCU\Software\Orvendo\Pfade' HTT)
[ "$htt" = 'RivuvidData\;' ] || fehler "the folder list in HKCU\\Software\\Orvendo\\Pfade HTT is '$htt'"
echo "folder list in the registry: $htt"

# ---- silent uninstall: nothing of the program left, the user's own kept ----
entfernt() { [ ! -e "$ziel" ]; }
"$lauf" "$ziel_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fehler "the silent uninstall failed"
warten_bis 60 entfernt || fehler "left in $ziel: $(ls "$ziel")"
[ ! -e "$startmenue" ] || fehler "the Start menu entry is left"
for schluessel in 'HKCU\Software\Classes\Orvendo.Seite' 'HKCU\Software\Classes\Orvendo.Aufnahme' \
                  'HKCU\Software\Classes\.htt' 'HKCU\Software\Classes\Applications\orvendo.exe' "$uninstall_key"; do
  ! reg_da "$schluessel" || fehler "$schluessel is left"
done
[ -n "$(reg_wert 'HKCU\Software\Orvendo\Pfade' HTT)" ] || fehler "the uninstall removed the user's settings"
daten=$(unix_pfad "$(windows_umgebung APPDATA)")/Orvendo
[ -d "$daten" ] || fehler "the uninstall removed the user's catalogue"
echo "uninstalled; settings and catalogue kept"

# ---- asked to, the uninstaller takes the user's own as well ----
"$lauf" "$setup" /S </dev/null >/dev/null 2>&1 || fehler "the second install failed"
"$lauf" "$ziel_win\\uninstall.exe" /S /ALLES </dev/null >/dev/null 2>&1 || fehler "the uninstall with /ALLES failed"
warten_bis 60 entfernt || fehler "left in $ziel"
! reg_da 'HKCU\Software\Orvendo' || fehler "/ALLES left the settings"
[ ! -e "$daten" ] || fehler "/ALLES left the catalogue"
echo "uninstalled with /ALLES; nothing left"

# ---- for all users: below Program Files, registered in HKLM ----
"$lauf" "$setup" /S /AllUsers </dev/null >/dev/null 2>&1 || fehler "the install for all users failed"
alle_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendo'
alle_win=$(reg_wert "$alle_key" InstallLocation)
[ -n "$alle_win" ] || fehler "no InstallLocation in $alle_key"
alle=$(unix_pfad "$alle_win")
[ "$(realpath -m "$alle")" = "$(realpath -m "$(unix_pfad "$(windows_umgebung ProgramW6432)")/Orvendo")" ] ||
  fehler "installed for all users in $alle_win"
[ -f "$alle/orvendo.exe" ] || fehler "no program in $alle"
[ "$(reg_standard 'HKLM\Software\Classes\.htt')" = Orvendo.Seite ] || fehler ".htt is not Orvendo's for all users"
ziel=$alle
"$lauf" "$alle_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fehler "the uninstall for all users failed"
warten_bis 60 entfernt || fehler "left in $alle"
! reg_da "$alle_key" || fehler "$alle_key is left"
! reg_da 'HKLM\Software\Classes\Orvendo.Seite' || fehler "the page file type is left for all users"
echo "installed and uninstalled for all users"
echo "installer test passed"
