; The Windows installer of Orvendo (NSIS 3, makensis runs on Linux as well):
;   (cd build-windows/deploy && makensis -NOCD -DVERSION=1.44.1029 -DDATEIEN=dateien.nsh
;            -DAUSGABE=orvendo-1.44.1029-setup.exe -DSYMBOL=orvendo.ico orvendo.nsi)
; run in the finished program folder; DATEIEN is an include of two macros that name
; its files, DATEIEN_INSTALLIEREN and DATEIEN_ENTFERNEN (scripts/windows-build.sh
; writes it), so that the uninstaller removes exactly what was installed.
; For the current user (no administrator rights, below %LOCALAPPDATA%\Programs) by
; default; for all users below Program Files with /AllUsers or on the first page.
; Silent: /S, with /D=FOLDER for another folder. The uninstaller leaves the user's
; settings, catalogue and index unless its option is chosen (silent: /ALLES).

; A 64-bit installer for a 64-bit program (and Wine without 32-bit support runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PROGRAMM "Orvendo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendo"
!define SEITE_TYP "Orvendo.Seite"
!define AUFNAHME_TYP "Orvendo.Aufnahme"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Orvendo"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh
!include Sections.nsh
!include "${DATEIEN}"

Name "${PROGRAMM} ${VERSION}"
OutFile "${AUSGABE}"
BrandingText "${PROGRAMM} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PROGRAMM}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PROGRAMM} Installation"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${PROGRAMM}"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvendo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Orvendo starten"
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; A type the program opens: its class with the icon and the open command, and the
; program among those Explorer offers for the extension.
!macro TYP_EINTRAGEN KLASSE BESCHREIBUNG
  WriteRegStr SHCTX "Software\Classes\${KLASSE}" "" "${BESCHREIBUNG}"
  WriteRegStr SHCTX "Software\Classes\${KLASSE}\DefaultIcon" "" "$INSTDIR\orvendo.exe,0"
  WriteRegStr SHCTX "Software\Classes\${KLASSE}\shell\open\command" "" '"$INSTDIR\orvendo.exe" "%1"'
!macroend
!macro ENDUNG_EINTRAGEN ENDUNG KLASSE
  WriteRegStr SHCTX "Software\Classes\${ENDUNG}\OpenWithProgids" "${KLASSE}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\orvendo.exe\SupportedTypes" "${ENDUNG}" ""
!macroend
; The extension's own default only where no other program has taken it.
!macro ENDUNG_UEBERNEHMEN ENDUNG KLASSE
  ReadRegStr $0 SHCTX "Software\Classes\${ENDUNG}" ""
  ${If} $0 == ""
  ${OrIf} $0 == "${KLASSE}"
    WriteRegStr SHCTX "Software\Classes\${ENDUNG}" "" "${KLASSE}"
  ${EndIf}
!macroend
!macro ENDUNG_AUSTRAGEN ENDUNG KLASSE
  DeleteRegValue SHCTX "Software\Classes\${ENDUNG}\OpenWithProgids" "${KLASSE}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${ENDUNG}\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\${ENDUNG}" ""
  ${If} $0 == "${KLASSE}"
    DeleteRegValue SHCTX "Software\Classes\${ENDUNG}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${ENDUNG}"
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "Orvendo braucht ein 64-Bit-Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Section "Orvendo" SecProgramm
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro DATEIEN_INSTALLIEREN
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Start menu entry; its working folder is the program folder.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Orvendo.lnk" "$INSTDIR\orvendo.exe" "" "$INSTDIR\orvendo.exe" 0

  ; Page files open with Orvendo; the captures the window reads in are offered too
  ; (t42, TTI; a transport stream .ts only as one choice among others).
  !insertmacro TYP_EINTRAGEN "${SEITE_TYP}" "Videotext-Seite"
  !insertmacro TYP_EINTRAGEN "${AUFNAHME_TYP}" "Videotext-Aufnahme"
  !insertmacro ENDUNG_EINTRAGEN ".htt" "${SEITE_TYP}"
  !insertmacro ENDUNG_UEBERNEHMEN ".htt" "${SEITE_TYP}"
  !insertmacro ENDUNG_EINTRAGEN ".t42" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_UEBERNEHMEN ".t42" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_EINTRAGEN ".tti" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_UEBERNEHMEN ".tti" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_EINTRAGEN ".ttix" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_UEBERNEHMEN ".ttix" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_EINTRAGEN ".ts" "${AUFNAHME_TYP}"
  WriteRegStr SHCTX "Software\Classes\Applications\orvendo.exe" "FriendlyAppName" "Orvendo"
  WriteRegStr SHCTX "Software\Classes\Applications\orvendo.exe\shell\open\command" "" '"$INSTDIR\orvendo.exe" "%1"'

  ; Programs and Features
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Orvendo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Orvendo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvendo.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "un.Orvendo" SecUnProgramm
  SectionIn RO
  !insertmacro DATEIEN_ENTFERNEN
  ; What the program itself leaves beside it: the page index, the backup of an
  ; updated program and a download an update left unfinished.
  Delete "$INSTDIR\dir_rivuvid.$$$$$$"
  Delete "$INSTDIR\Orvendo_*.exe"
  Delete "$INSTDIR\orvendo.exe.neu.*.tmp"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Orvendo.lnk"

  !insertmacro ENDUNG_AUSTRAGEN ".htt" "${SEITE_TYP}"
  !insertmacro ENDUNG_AUSTRAGEN ".t42" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_AUSTRAGEN ".tti" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_AUSTRAGEN ".ttix" "${AUFNAHME_TYP}"
  !insertmacro ENDUNG_AUSTRAGEN ".ts" "${AUFNAHME_TYP}"
  DeleteRegKey SHCTX "Software\Classes\${SEITE_TYP}"
  DeleteRegKey SHCTX "Software\Classes\${AUFNAHME_TYP}"
  DeleteRegKey SHCTX "Software\Classes\Applications\orvendo.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The user's own: settings, catalogue, imported captures and the page index cache.
Section /o "un.Einstellungen, Katalog und Index des Benutzers" SecDaten
  SetShellVarContext current
  DeleteRegKey HKCU "Software\Orvendo"
  RMDir /r "$APPDATA\Orvendo"
  RMDir /r "$LOCALAPPDATA\Orvendo"
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}
SectionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLES" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDaten}
  ${EndIf}
FunctionEnd
