; The Windows installer of Tovlira - PC Edition, made by scripts/windows/installer.sh:
;   makensis -DSTAGE=<stage folder> -DVERSION=<x.y.z> -DICON=<tovlira.ico> -DOUTFILE=<setup.exe> tovlira.nsi
; It puts the stage folder in the program folder, a Start-menu shortcut, an uninstaller and the
; Add/Remove Programs entry. "/S" installs (and uninstalls) silently. Over an installed copy it takes
; that copy's folder and waits for the closing program; run by hand it shows its pages there. The
; program's update runs it with "/S" through tovlira-relaunch.exe, which starts the new version as the
; user once the installer has ended: what this installer started would run as the account that
; approved its elevation.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"

!ifndef STAGE
  !error "STAGE names the stage folder"
!endif
!ifndef VERSION
  !error "VERSION names the program's version"
!endif
!ifndef ICON
  !error "ICON names the program's icon"
!endif
!ifndef OUTFILE
  !define OUTFILE "tovlira-setup.exe"
!endif

!define PRODUCT "Tovlira - PC Edition"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovlira"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tovlira"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Tovlira"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Arabic"

Function .onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

; The program that started an update ends right after; its file can be replaced once it has.
Function WaitForTheProgramToClose
  StrCpy $1 0
  ${DoWhile} ${FileExists} "$INSTDIR\tovlira.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\tovlira.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 > 120
      ${Break}
    ${EndIf}
    Sleep 250
  ${Loop}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  Call WaitForTheProgramToClose
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetShellVarContext all
  CreateShortcut "${SHORTCUT}" "$INSTDIR\tovlira.exe" "" "$INSTDIR\tovlira.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tovlira"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tovlira.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

; Only what the installer put there goes: the folder may have been chosen by the user.
Section "Uninstall"
  SetShellVarContext all
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\tovlira.exe"
  Delete "$INSTDIR\tovlira-relaunch.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
