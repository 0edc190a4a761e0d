; Installing over an installed copy of the same mode replaces it in place: the old uninstaller
; runs silently from its own folder first (it leaves the user's settings, recent files and
; backups alone, as any uninstall does), then the new files and keys take the same place. An
; older version over a newer one asks first; silently it is refused unless /AllowDowngrade.

Var CorvalenPreviousUninstaller ; empty when nothing is installed in this mode
Var CorvalenPreviousDir
Var CorvalenPreviousVersion

; Finds the installed copy, decides about a downgrade and sets $INSTDIR. Pushes "ok", or
; "refused" when an older version must not replace the newer one installed.
Function CorvalenPrepare
  StrCpy $CorvalenPreviousUninstaller ""
  StrCpy $CorvalenPreviousDir ""
  StrCpy $CorvalenPathSelected $CorvalenAddToPathSwitch
  StrCpy $CorvalenChoicesPending 1
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "UninstallString"
  ; Older versions wrote it with quotes, as we do.
  ${WordReplace} $0 '"' "" "+" $0
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} $0
    Call CorvalenDefaultFolder
    Push "ok"
    Return
  ${EndIf}
  ReadRegStr $CorvalenPreviousVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${VersionCompare} $CorvalenPreviousVersion "${VERSION}" $1
  ${If} $1 == 1
  ${AndIf} $CorvalenAllowDowngrade != 1
    ${If} ${Silent}
      Push "refused"
      Return
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(CorvalenDowngrade)" /SD IDNO IDYES downgrade
    Push "refused"
    Return
  ${EndIf}
  downgrade:
  StrCpy $CorvalenPreviousUninstaller $0
  ${GetParent} $0 $CorvalenPreviousDir
  StrCpy $INSTDIR $CorvalenPreviousDir
  ; The PATH choice stays what it was; /AddToPath can only add it.
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "CorvalenPathSuffix"
  ${If} $1 != ""
    StrCpy $CorvalenPathSelected 1
  ${EndIf}
  Push "ok"
FunctionEnd

; Runs the installed copy's uninstaller silently in its own folder (_?=, so it is not copied
; away and ExecWait waits for it), then takes away what it cannot: itself and its folder.
Function CorvalenRemovePrevious
  DetailPrint "Replacing ${PRODUCT} $CorvalenPreviousVersion in $CorvalenPreviousDir"
  ClearErrors
  ExecWait '"$CorvalenPreviousUninstaller" /S _?=$CorvalenPreviousDir' $0
  ${If} ${Errors}
  ${OrIf} $0 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(CorvalenRemoveFailed)" /SD IDOK
    SetErrorLevel 4
    Abort
  ${EndIf}
  Delete "$CorvalenPreviousUninstaller"
  RMDir "$CorvalenPreviousDir"
  ; Versions made with CPack's own template leave their vendor key behind, empty.
  DeleteRegKey /ifempty SHCTX "Software\${PUBLISHER}"
FunctionEnd

Function CorvalenWriteUninstallEntry
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${DISPLAY_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_LINK}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, of every file in the folder.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd
