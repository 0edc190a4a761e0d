; For everyone or just for me. Everyone: Program Files, HKLM, the all-users Start menu, with
; administrator rights (the installer runs itself again elevated when it has none). Just me:
; %LOCALAPPDATA%\Programs, HKCU, the user's Start menu, never elevated. SHCTX and the shell
; folders follow SetShellVarContext, so the rest of the script is the same for both.

!include "elevate.nsh"
!insertmacro CorvalenElevateFunction ""
!insertmacro CorvalenElevateFunction "un."

Var CorvalenParams       ; the command line's switches
Var CorvalenMode         ; AllUsers or CurrentUser
Var CorvalenModeFixed    ; 1 when /AllUsers or /CurrentUser chose it
Var CorvalenAddToPathSwitch ; 1 with /AddToPath
Var CorvalenPathSelected ; 1 when the PATH component starts selected
Var CorvalenChoicesPending ; 1 until the components follow what CorvalenPrepare found
Var CorvalenAllowDowngrade
Var CorvalenGivenDir     ; /D=, else empty
Var CorvalenAllUsersRadio
Var CorvalenCurrentUserRadio

!ifndef BCM_SETSHIELD
  !define BCM_SETSHIELD 0x160C
!endif

Function CorvalenReadSwitches
  ${GetParameters} $CorvalenParams
  StrCpy $CorvalenGivenDir $INSTDIR
  StrCpy $CorvalenModeFixed 0
  ClearErrors
  ${GetOptions} $CorvalenParams "/AllUsers" $0
  ${IfNot} ${Errors}
    StrCpy $CorvalenMode "AllUsers"
    StrCpy $CorvalenModeFixed 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $CorvalenParams "/CurrentUser" $0
  ${IfNot} ${Errors}
    ${If} $CorvalenModeFixed == 1
      MessageBox MB_OK|MB_ICONSTOP "$(CorvalenBothModes)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    StrCpy $CorvalenMode "CurrentUser"
    StrCpy $CorvalenModeFixed 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $CorvalenParams "/AddToPath" $0
  ${IfNot} ${Errors}
    StrCpy $CorvalenAddToPathSwitch 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $CorvalenParams "/AllowDowngrade" $0
  ${IfNot} ${Errors}
    StrCpy $CorvalenAllowDowngrade 1
  ${EndIf}
  ; Without a switch: the mode of the installed copy (the user's own first), else everyone.
  ${If} $CorvalenModeFixed != 1
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "UninstallString"
    ${If} $0 != ""
      StrCpy $CorvalenMode "CurrentUser"
    ${Else}
      StrCpy $CorvalenMode "AllUsers"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Takes on $CorvalenMode; for everyone without administrator rights it runs itself again
; elevated and quits with that run's exit code. Pushes "ok", or "cancelled" when the rights
; were not given.
Function CorvalenEnterMode
  ${If} $CorvalenMode == "CurrentUser"
    SetShellVarContext current
    Push "ok"
    Return
  ${EndIf}
  SetShellVarContext all
  !insertmacro CorvalenIsAdmin $0
  ${If} $0 == "Admin"
    Push "ok"
    Return
  ${EndIf}
  ; The elevated run gets /AllUsers, so it shows no mode page; a second refusal ends there.
  ClearErrors
  ${GetOptions} $CorvalenParams "/Elevated" $0
  ${IfNot} ${Errors}
    Push "cancelled"
    Return
  ${EndIf}
  HideWindow
  Push "/AllUsers /Elevated $CorvalenParams"
  Call CorvalenRunElevated
  BringToFront
FunctionEnd

; The default folder for the mode, unless /D= named one.
Function CorvalenDefaultFolder
  ${If} $CorvalenGivenDir != ""
    StrCpy $INSTDIR $CorvalenGivenDir
  ${ElseIf} $CorvalenMode == "CurrentUser"
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${INSTALL_FOLDER}"
  ${Else}
    StrCpy $INSTDIR "$PROGRAMFILES64\${INSTALL_FOLDER}"
  ${EndIf}
FunctionEnd

Function CorvalenShowShield
  ; The Next button carries the UAC shield when it will ask for administrator rights.
  GetDlgItem $1 $HWNDPARENT 1
  ${NSD_GetState} $CorvalenAllUsersRadio $0
  !insertmacro CorvalenIsAdmin $2
  ${If} $0 == ${BST_CHECKED}
  ${AndIf} $2 != "Admin"
    SendMessage $1 ${BCM_SETSHIELD} 0 1
  ${Else}
    SendMessage $1 ${BCM_SETSHIELD} 0 0
  ${EndIf}
FunctionEnd

Function CorvalenModeRadioClicked
  Pop $0
  Call CorvalenShowShield
FunctionEnd

Function CorvalenModePage
  ${If} $CorvalenModeFixed == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(CorvalenModeTitle)" "$(CorvalenModeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 30u "$(CorvalenModeText)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 40u -10u 12u "$(CorvalenModeAllUsers)"
  Pop $CorvalenAllUsersRadio
  ${NSD_OnClick} $CorvalenAllUsersRadio CorvalenModeRadioClicked
  ${NSD_CreateRadioButton} 10u 60u -10u 12u "$(CorvalenModeCurrentUser)"
  Pop $CorvalenCurrentUserRadio
  ${NSD_OnClick} $CorvalenCurrentUserRadio CorvalenModeRadioClicked
  ${If} $CorvalenMode == "CurrentUser"
    ${NSD_Check} $CorvalenCurrentUserRadio
  ${Else}
    ${NSD_Check} $CorvalenAllUsersRadio
  ${EndIf}
  Call CorvalenShowShield
  nsDialogs::Show
FunctionEnd

Function CorvalenModePageLeave
  ${NSD_GetState} $CorvalenAllUsersRadio $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $CorvalenMode "AllUsers"
  ${Else}
    StrCpy $CorvalenMode "CurrentUser"
  ${EndIf}
  Call CorvalenEnterMode
  Pop $0
  ${If} $0 != "ok"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(CorvalenNoElevation)"
    Abort
  ${EndIf}
  Call CorvalenPrepare
  Pop $0
  ${If} $0 != "ok"
    Abort
  ${EndIf}
FunctionEnd

; The uninstaller's mode is its installation's: just me when the user's own uninstall entry
; names this folder, else everyone (elevated as the installer is).
Function un.CorvalenUninstallerMode
  ${un.GetParameters} $CorvalenParams
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $CorvalenMode "CurrentUser"
    SetShellVarContext current
    Return
  ${EndIf}
  StrCpy $CorvalenMode "AllUsers"
  SetShellVarContext all
  !insertmacro CorvalenIsAdmin $0
  ${If} $0 == "Admin"
    Return
  ${EndIf}
  ClearErrors
  ${un.GetOptions} $CorvalenParams "/Elevated" $0
  ${If} ${Errors}
    ${If} ${Silent}
      Push "/Elevated /S _?=$INSTDIR"
    ${Else}
      Push "/Elevated _?=$INSTDIR"
    ${EndIf}
    Call un.CorvalenRunElevated
    Pop $0
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "$(CorvalenUninstallNoElevation)" /SD IDOK
  SetErrorLevel 1223
  Quit
FunctionEnd
