; The installer of perumoa for Windows (makensis, see scripts/windows-package.sh):
;   makensis -DVERSION=2.2.1 -DSTAGE=<folder with the files> -DOUTFILE=<setup.exe> perumoa.nsi
; Installs for the user alone, without administrator rights, into %LOCALAPPDATA%\Programs\perumoa:
; the two programs, the user's manual and the command line's (HTML, with their pictures), the
; licence and the example card; Start-menu entries for the program and its manual; race cards
; (*.perumoa) opening with perumoa, which is also offered for any .json file (earlier versions'
; *.perumoa.json cards) without taking .json; an entry with its uninstaller in Apps & features; the
; marker perumoa-installed.txt, which makes the installed program keep its settings per user in
; %APPDATA%\perumoa (the portable zip, without it, keeps them beside itself).
; The uninstaller removes only what was installed: the user's settings, record and saved password
; stay, unless the last page's box (unticked) is ticked.
; Neither changes anything while a copy of the program runs from the folder: each asks to close it
; first (再試行 / キャンセル).
; /S installs (and the uninstaller's /S removes, keeping the user's data) without a window; with a
; copy of the program running, /S changes nothing and ends with exit code 2.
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
; The race cards' own ending (formats/CardFile.h, CardFileEnding).
!define CARD_EXT ".perumoa"
!define MANUAL_LNK "$SMPROGRAMS\${NAME} マニュアル.lnk"
; The exit code of a run that changed nothing because the program was running.
!define EXIT_RUNNING 2
!define SHCNE_ASSOCCHANGED 0x08000000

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

; The buttons at the bottom are widened to fit their texts (FitButtons), the uninstaller's in
; full-width katakana like the rest of its texts.
!define MUI_CUSTOMFUNCTION_GUIINIT FitButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.FitButtons
UninstallButtonText "アンインストール(&U)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The licence binds copying and changing, not using: the page goes on with "次へ".
!define MUI_LICENSEPAGE_TEXT_TOP "このプログラムは GNU 一般公衆利用許諾書 第 3 版以降（GPL-3.0-or-later）で配布されます。"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "使うだけなら同意は要りません。複製、改変、再配布の条件は上のとおりです。"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
; The folder chosen here may hold a running copy too.
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CloseRunningCopy
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\perumoa.exe"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.FitConfirmPage
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; What the uninstall kept, with the choice of removing it too. The portable copy (the zip) keeps
; its record in the same folder, so the box removes that too, and says so.
!define MUI_FINISHPAGE_TEXT "${NAME} をアンインストールしました。$\r$\n$\r$\n設定（dezezuv.ini）、予想の記録（record.sqlite）と保存したパスワードは残してあります：$\r$\n$APPDATA\perumoa と Windows の資格情報マネージャー。もう一度インストールすれば、そのまま使えます。"
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "設定、予想の記録（record.sqlite）と保存したパスワードも削除する（同じフォルダーにあるポータブル版の記録も削除されます）"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION un.RemoveUserData
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.FitFinishPage
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Japanese"

; Neither the installer nor the uninstaller touches a thing while a copy of the program runs from
; the folder: the files in use could not be replaced or removed, and the copy would be left
; behind with its registry entries gone.
Function .onInit
  Call CloseRunningCopy
FunctionEnd

Function un.onInit
  Call un.CloseRunningCopy
FunctionEnd

; The rectangle of the control CONTROL in DIALOG's client pixels: $R0 left, $R1 top, $R2 right,
; $R3 bottom.
!macro ControlRect CONTROL DIALOG
  System::Call '*(i, i, i, i) p .r9'
  System::Call 'user32::GetWindowRect(p ${CONTROL}, p r9)'
  System::Call 'user32::MapWindowPoints(p 0, p ${DIALOG}, p r9, i 2)'
  System::Call '*$9(i .R0, i .R1, i .R2, i .R3)'
  System::Free $9
!macroend

!macro Functions UN
; Whether the file on the stack is in use: Windows opens no running program's exe for writing.
; Answers 1 when it is, else nothing.
Function ${UN}InUse
  Exch $0
  Push $1
  ${If} ${FileExists} $0
    ClearErrors
    FileOpen $1 $0 a
    ${If} ${Errors}
      StrCpy $0 1
    ${Else}
      FileClose $1
      StrCpy $0 ""
    ${EndIf}
  ${Else}
    StrCpy $0 ""
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

; While a copy of the program (either program) runs from $INSTDIR, asks to close it: 再試行 looks
; again, キャンセル ends here with nothing changed. Silently (/S) there is no one to ask: it ends
; at once, with the exit code EXIT_RUNNING.
Function ${UN}CloseRunningCopy
  ${Do}
    Push "$INSTDIR\perumoa.exe"
    Call ${UN}InUse
    Pop $0
    ${If} $0 == ""
      Push "$INSTDIR\perumoa-cli.exe"
      Call ${UN}InUse
      Pop $0
    ${EndIf}
    ${If} $0 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} が動いています：$\r$\n$INSTDIR$\r$\n$\r$\nプログラムを終了してから「再試行」を押してください。「キャンセル」を押すと、何も変えずに終わります。" /SD IDCANCEL IDRETRY again
    SetErrorLevel ${EXIT_RUNNING}
    Quit
    again:
  ${Loop}
FunctionEnd

; The three buttons at the bottom, half as wide again, right-aligned with their gaps as before:
; "インストール(&I)" and "アンインストール(&U)" are wider than their 50 units in some faces and sizes.
Function ${UN}FitButtons
  GetDlgItem $1 $HWNDPARENT 2 ; キャンセル
  GetDlgItem $2 $HWNDPARENT 1 ; 次へ, インストール, 完了
  GetDlgItem $3 $HWNDPARENT 3 ; 戻る
  !insertmacro ControlRect $1 $HWNDPARENT
  IntOp $4 $R2 - $R0
  IntOp $5 $4 / 2
  IntOp $5 $4 + $5 ; the new width
  IntOp $6 $R3 - $R1 ; the height
  IntOp $7 $R2 - $5 ; キャンセル's new left edge
  StrCpy $8 $R0 ; and its old one
  System::Call 'user32::SetWindowPos(p r1, p 0, i r7, i R1, i r5, i r6, i 0x14)'
  !insertmacro ControlRect $2 $HWNDPARENT
  IntOp $8 $8 - $R2 ; the gap on its right
  IntOp $7 $7 - $8
  IntOp $7 $7 - $5
  StrCpy $8 $R0
  System::Call 'user32::SetWindowPos(p r2, p 0, i r7, i R1, i r5, i r6, i 0x14)'
  !insertmacro ControlRect $3 $HWNDPARENT
  IntOp $8 $8 - $R2
  IntOp $7 $7 - $8
  IntOp $7 $7 - $5
  System::Call 'user32::SetWindowPos(p r3, p 0, i r7, i R1, i r5, i r6, i 0x14)'
FunctionEnd
!macroend
!insertmacro Functions ""
!insertmacro Functions "un."

; The confirm page's label "アンインストール元:" had 55 units beside the path and was cut: it gets
; the row, the path the whole width below it.
Function un.FitConfirmPage
  !insertmacro ControlRect $mui.UnConfirmPage.DirectoryText $mui.UnConfirmPage
  StrCpy $4 $R0
  StrCpy $5 $R1
  IntOp $6 $R3 - $R1
  !insertmacro ControlRect $mui.UnConfirmPage.Directory $mui.UnConfirmPage
  IntOp $7 $R2 - $4
  IntOp $8 $R3 - $R1
  System::Call 'user32::SetWindowPos(p $mui.UnConfirmPage.DirectoryText, p 0, i r4, i r5, i r7, i r6, i 0x14)'
  IntOp $5 $5 + $6
  IntOp $6 $6 / 2
  IntOp $5 $5 + $6
  System::Call 'user32::SetWindowPos(p $mui.UnConfirmPage.Directory, p 0, i r4, i r5, i r7, i r8, i 0x14)'
FunctionEnd

; The last page's text, where the data are kept, gets the room of its lines: the page gave it
; 40 units and put the box over the last ones. The box goes below it, as high as the text was, for
; its label on as many lines as it takes (the page's boxes wrap their labels, but in 10 units).
Function un.FitFinishPage
  !insertmacro ControlRect $mui.FinishPage.Text $mui.FinishPage
  IntOp $4 $R2 - $R0 ; 195 units wide
  IntOp $5 $R3 - $R1 ; 40 units high
  IntOp $6 $5 * 7
  IntOp $6 $6 / 4 ; 70 units
  System::Call 'user32::SetWindowPos(p $mui.FinishPage.Text, p 0, i R0, i R1, i r4, i r6, i 0x14)'
  IntOp $7 $R1 + $6
  IntOp $8 $5 / 10
  IntOp $7 $7 + $8 ; 4 units below the text
  System::Call 'user32::SetWindowPos(p $mui.FinishPage.ShowReadme, p 0, i R0, i r7, i r4, i r5, i 0x14)'
FunctionEnd

; perumoa taken out of the programs offered for files ending in EXT (.json, .perumoa); the
; OpenWithProgids key and the ending's own key go when nothing else is left in them.
!macro LeaveOffer EXT
  DeleteRegValue HKCU "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  Push "Software\Classes\${EXT}\OpenWithProgids"
  Call un.DeleteKeyIfEmpty
  Push "Software\Classes\${EXT}"
  Call un.DeleteKeyIfEmpty
!macroend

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
  CreateShortcut "${MANUAL_LNK}" "$INSTDIR\manual.html"

  ; An earlier version made perumoa the program of every .json file where none was chosen, and
  ; named a .perumoa.json type Windows never looks at (it goes by the last ending): both given back.
  ReadRegStr $0 HKCU "Software\Classes\.json" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "Software\Classes\.json" ""
  ${EndIf}
  ReadRegStr $0 HKCU "Software\Classes\.perumoa.json" ""
  ${If} $0 == "${PROGID}"
    DeleteRegKey HKCU "Software\Classes\.perumoa.json"
  ${EndIf}

  ; Race cards have an ending of their own, .perumoa: they open with perumoa on a double click. Any
  ; other JSON file (an earlier version's *.perumoa.json card among them) keeps its program;
  ; perumoa is only offered for it under "プログラムから開く".
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "ペルモアのレースカード"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\perumoa.exe",0'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\perumoa.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\${CARD_EXT}" "" "${PROGID}"
  WriteRegStr HKCU "Software\Classes\${CARD_EXT}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\.json\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\Applications\perumoa.exe\SupportedTypes" "${CARD_EXT}" ""
  WriteRegStr HKCU "Software\Classes\Applications\perumoa.exe\SupportedTypes" ".json" ""
  WriteRegStr HKCU "Software\Classes\Applications\perumoa.exe\shell\open\command" "" '"$INSTDIR\perumoa.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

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
  Delete "${MANUAL_LNK}"

  ; Exactly what the installer wrote: .perumoa's program while it is still perumoa, and perumoa
  ; among the programs offered for .perumoa and .json. Whatever another program keeps there stays.
  ReadRegStr $0 HKCU "Software\Classes\${CARD_EXT}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "Software\Classes\${CARD_EXT}" ""
  ${EndIf}
  !insertmacro LeaveOffer "${CARD_EXT}"
  !insertmacro LeaveOffer ".json"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "Software\Classes\Applications\perumoa.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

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


; Deletes the HKCU key on the stack when it holds no subkey and no value (its default included).
Function un.DeleteKeyIfEmpty
  Exch $0
  Push $1
  Push $2
  Push $3
  EnumRegKey $1 HKCU $0 0
  EnumRegValue $2 HKCU $0 0
  ClearErrors
  ReadRegStr $3 HKCU $0 ""
  ${If} ${Errors} ; no default value
  ${AndIf} $1 == ""
  ${AndIf} $2 == ""
    DeleteRegKey HKCU $0
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; The box of the last page, ticked: the settings, the record, the recovery files and the member
; password (the credential "perumoa/USER/PSWD", services/MemberAccount.h) go too.
Function un.RemoveUserData
  SetShellVarContext current
  RMDir /r "$APPDATA\perumoa"
  System::Call 'advapi32::CredDeleteW(w "perumoa/USER/PSWD", i 1, i 0) i .r0'
FunctionEnd
