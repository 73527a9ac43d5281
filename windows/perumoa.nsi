; The installer of perumoa for Windows (makensis, see scripts/windows-package.sh):
;   makensis -DVERSION=2.2.1 -DSTAGE=<folder with the files> -DOUTFILE=<setup.exe> perumoa.nsi
; Installs for the user alone, without administrator rights, into %LOCALAPPDATA%\Programs\perumoa:
; the two programs, the user's manual and the command line's (HTML, with their pictures), the
; licence and the example card; a Start-menu entry; race cards
; (*.perumoa.json) opening with perumoa; an entry with its uninstaller in Apps & features; the
; marker perumoa-installed.txt, which makes the installed program keep its settings per user in
; %APPDATA%\perumoa (the portable zip, without it, keeps them beside itself).
; The uninstaller removes only what was installed: the user's settings, record and saved password
; stay, unless the last page's box (unticked) is ticked.
; /S installs (and the uninstaller's /S removes, keeping the user's data) without a window.
; 64-bit, like the programs it installs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh

!define NAME "タルト君のペルモア！！！"
!define PUBLISHER "lunarfold"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\perumoa"
!define PROGID "perumoa.card"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\perumoa"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "perumoa ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "FileDescription" "${NAME} のインストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "2026 lunarfold, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The licence binds copying and changing, not using: the page goes on with "次へ".
!define MUI_LICENSEPAGE_TEXT_TOP "このプログラムは GNU 一般公衆利用許諾書 第 3 版以降（GPL-3.0-or-later）で配布されます。"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "使うだけなら同意は要りません。複製、改変、再配布の条件は上のとおりです。"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\perumoa.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; What the uninstall kept, with the choice of removing it too.
!define MUI_FINISHPAGE_TEXT "${NAME} をアンインストールしました。$\r$\n$\r$\n設定（dezezuv.ini）、予想の記録（record.sqlite）と保存したパスワードは残してあります：$\r$\n$APPDATA\perumoa と Windows の資格情報マネージャー。もう一度インストールすれば、そのまま使えます。"
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "設定、予想の記録（record.sqlite）と保存したパスワードも削除する"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION un.RemoveUserData
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Japanese"

Section "perumoa"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\perumoa.exe"
  File "${STAGE}\perumoa-cli.exe"
  File "${STAGE}\manual.html"
  File "${STAGE}\command-line.html"
  SetOutPath "$INSTDIR\pictures"
  File "${STAGE}\pictures\*.png"
  SetOutPath "$INSTDIR"
  File "${STAGE}\COPYING.txt"
  File "${STAGE}\example-race.json"
  ; The installed program keeps its settings per user (settings/SettingsLocation.h).
  FileOpen $0 "$INSTDIR\perumoa-installed.txt" w
  FileWrite $0 "Installed by the setup of perumoa ${VERSION}: the settings are kept in %APPDATA%\perumoa.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\perumoa.exe" "" "$INSTDIR\perumoa.exe" 0

  ; Race cards. Windows picks a file's handler by the last extension (.json): perumoa is offered
  ; for every .json file under "プログラムから開く", and opens them on a double click when nothing
  ; else was chosen for .json yet.
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "ペルモアのレースカード"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\perumoa.exe",0'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\perumoa.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.perumoa.json" "" "${PROGID}"
  WriteRegStr HKCU "Software\Classes\.json\OpenWithProgids" "${PROGID}" ""
  ReadRegStr $0 HKCR ".json" ""
  ${If} $0 == ""
    WriteRegStr HKCU "Software\Classes\.json" "" "${PROGID}"
  ${EndIf}
  WriteRegStr HKCU "Software\Classes\Applications\perumoa.exe\SupportedTypes" ".json" ""
  WriteRegStr HKCU "Software\Classes\Applications\perumoa.exe\shell\open\command" "" '"$INSTDIR\perumoa.exe" "%1"'

  ; Apps & features.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\perumoa.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${NAME}.lnk"

  ReadRegStr $0 HKCU "Software\Classes\.json" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "Software\Classes\.json" ""
  ${EndIf}
  DeleteRegValue HKCU "Software\Classes\.json\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.json\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.json"
  DeleteRegKey HKCU "Software\Classes\.perumoa.json"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "Software\Classes\Applications\perumoa.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The installed files only: the folder stays when it holds anything else (an earlier version's
  ; settings file, the user's own files).
  Delete "$INSTDIR\perumoa.exe"
  Delete "$INSTDIR\perumoa-cli.exe"
  Delete "$INSTDIR\manual.html"
  Delete "$INSTDIR\command-line.html"
  Delete "$INSTDIR\pictures\*.png"
  RMDir "$INSTDIR\pictures"
  Delete "$INSTDIR\COPYING.txt"
  Delete "$INSTDIR\example-race.json"
  Delete "$INSTDIR\perumoa-installed.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DetailPrint "設定、予想の記録と保存したパスワードは残します: $APPDATA\perumoa"
SectionEnd

; The box of the last page, ticked: the settings, the record, the recovery files and the member
; password (the credential "perumoa/USER/PSWD", services/MemberAccount.h) go too.
Function un.RemoveUserData
  SetShellVarContext current
  RMDir /r "$APPDATA\perumoa"
  System::Call 'advapi32::CredDeleteW(w "perumoa/USER/PSWD", i 1, i 0) i .r0'
FunctionEnd
