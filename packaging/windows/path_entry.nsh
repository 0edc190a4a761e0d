; The folder of corvalen-recipes.exe on PATH, when asked for: the user's PATH (HKCU\Environment)
; for a just-me install, the system's for everyone. The exact text appended is kept in the
; uninstall entry, so the uninstaller takes away that and leaves the rest of PATH as it was,
; byte for byte, with its registry type. NSIS strings hold NSIS_MAX_STRLEN characters: a PATH
; longer than that is left alone rather than cut.

!define CORVALEN_SYSTEM_ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define /ifndef RRF_RT_ANY 0x0000ffff
!define /ifndef RRF_NOEXPAND 0x10000000

!macro CorvalenPathFunctions UN
; PATH of the mode, unexpanded: $R0 its text, $R6 its registry type (0 when absent), $R7 1 when
; it is too long to handle.
Function ${UN}CorvalenReadPath
  ${If} $CorvalenMode == "AllUsers"
    StrCpy $R8 "${CORVALEN_SYSTEM_ENVIRONMENT}"
    StrCpy $R9 -2147483646 ; HKEY_LOCAL_MACHINE
  ${Else}
    StrCpy $R8 "Environment"
    StrCpy $R9 -2147483647 ; HKEY_CURRENT_USER
  ${EndIf}
  StrCpy $R6 0
  StrCpy $R5 0
  System::Call 'advapi32::RegGetValueW(p R9, w R8, w "Path", i ${RRF_RT_ANY}|${RRF_NOEXPAND}, *i .R6, p 0, *i .R5) i .R4'
  StrCpy $R0 ""
  StrCpy $R7 0
  ${If} $R4 <> 0
    StrCpy $R6 0
    Return
  ${EndIf}
  ; Bytes with the terminating zero, two a character; room is left for what is appended.
  IntOp $R5 $R5 / 2
  ${If} $R5 >= ${NSIS_MAX_STRLEN}
    StrCpy $R7 1
    Return
  ${EndIf}
  ${If} $CorvalenMode == "AllUsers"
    ReadRegStr $R0 HKLM "${CORVALEN_SYSTEM_ENVIRONMENT}" "Path"
  ${Else}
    ReadRegStr $R0 HKCU "Environment" "Path"
  ${EndIf}
FunctionEnd

; Writes $R0 as PATH with type $R6, or deletes PATH when $R0 is empty and $R6 is 0.
Function ${UN}CorvalenWritePath
  ${If} $R0 == ""
  ${AndIf} $R6 = 0
    ${If} $CorvalenMode == "AllUsers"
      DeleteRegValue HKLM "${CORVALEN_SYSTEM_ENVIRONMENT}" "Path"
    ${Else}
      DeleteRegValue HKCU "Environment" "Path"
    ${EndIf}
  ${ElseIf} $R6 = 1 ; REG_SZ
    ${If} $CorvalenMode == "AllUsers"
      WriteRegStr HKLM "${CORVALEN_SYSTEM_ENVIRONMENT}" "Path" $R0
    ${Else}
      WriteRegStr HKCU "Environment" "Path" $R0
    ${EndIf}
  ${Else}
    ${If} $CorvalenMode == "AllUsers"
      WriteRegExpandStr HKLM "${CORVALEN_SYSTEM_ENVIRONMENT}" "Path" $R0
    ${Else}
      WriteRegExpandStr HKCU "Environment" "Path" $R0
    ${EndIf}
  ${EndIf}
  ; Explorer and new command prompts read the changed environment.
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

; Where the entry $R1 stands as a whole entry in PATH $R0, ignoring letter case: $R2 is its
; position in ";$R0;" (the ';' before it), -1 when it is not there.
Function ${UN}CorvalenFindEntry
  StrCpy $R3 ";$R0;"
  StrLen $R4 ";$R1;"
  StrLen $R5 $R3
  IntOp $R5 $R5 - $R4
  StrCpy $R2 0
  ${DoWhile} $R2 <= $R5
    StrCpy $R6 $R3 $R4 $R2
    ${If} $R6 == ";$R1;"
      Return
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  StrCpy $R2 -1
FunctionEnd
!macroend
!insertmacro CorvalenPathFunctions ""
!insertmacro CorvalenPathFunctions "un."

Function CorvalenAddToPath
  StrCpy $R1 "$INSTDIR\bin"
  Call CorvalenReadPath
  ${If} $R7 = 1
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(CorvalenPathTooLong)" /SD IDOK
    DetailPrint "$(CorvalenPathTooLong)"
    Return
  ${EndIf}
  ; Already there, with or without a closing backslash: nothing to add, nothing to take away.
  Push $R6
  Call CorvalenFindEntry
  StrCpy $R7 $R2
  StrCpy $R1 "$INSTDIR\bin\"
  Call CorvalenFindEntry
  StrCpy $R1 "$INSTDIR\bin"
  Pop $R6
  ${If} $R7 >= 0
  ${OrIf} $R2 >= 0
    DetailPrint "$R1 is on PATH already"
    Return
  ${EndIf}
  StrCpy $R2 $R0 1 -1
  ${If} $R0 == ""
  ${OrIf} $R2 == ";"
    StrCpy $R3 $R1
  ${Else}
    StrCpy $R3 ";$R1"
  ${EndIf}
  StrLen $R4 "$R0$R3"
  ${If} $R4 >= ${NSIS_MAX_STRLEN}
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(CorvalenPathTooLong)" /SD IDOK
    DetailPrint "$(CorvalenPathTooLong)"
    Return
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "CorvalenPathSuffix" $R3
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "CorvalenPathType" $R6
  StrCpy $R0 "$R0$R3"
  Call CorvalenWritePath
  DetailPrint "Added $R1 to PATH"
FunctionEnd

; Takes away what CorvalenAddToPath appended: at the end, where it was put, or, when PATH has
; been changed since, that one entry wherever it is now.
Function un.CorvalenRemoveFromPath
  ReadRegStr $R1 SHCTX "${UNINSTALL_KEY}" "CorvalenPathSuffix"
  ${If} $R1 == ""
    Return
  ${EndIf}
  ReadRegDWORD $R8 SHCTX "${UNINSTALL_KEY}" "CorvalenPathType"
  Push $R1
  Push $R8
  Call un.CorvalenReadPath
  Pop $R8
  Pop $R1
  ${If} $R7 = 1
    DetailPrint "PATH is too long to change; remove $R1 from it yourself"
    Return
  ${EndIf}
  StrLen $R2 $R1
  StrCpy $R3 $R0 "" -$R2
  ${If} $R3 S== $R1
    StrCpy $R0 $R0 -$R2
  ${Else}
    StrCpy $R2 $R1 1
    ${If} $R2 == ";"
      StrCpy $R1 $R1 "" 1
    ${EndIf}
    Push $R6
    Call un.CorvalenFindEntry
    Pop $R6
    ${If} $R2 < 0
      Return
    ${EndIf}
    ; ";$R0;" without the ";entry" at $R2, then without the two ';' around it.
    StrCpy $R3 ";$R0;"
    StrLen $R4 ";$R1"
    IntOp $R5 $R2 + $R4
    StrCpy $R4 ""
    ${If} $R2 > 0
      StrCpy $R4 $R3 $R2
    ${EndIf}
    StrCpy $R5 $R3 "" $R5
    StrCpy $R0 "$R4$R5" -1 1
  ${EndIf}
  ; A PATH the installer made (there was none, type 0) goes again when nothing else is in it.
  ${If} $R0 == ""
  ${AndIf} $R8 = 0
    StrCpy $R6 0
  ${ElseIf} $R6 = 0
    StrCpy $R6 2
  ${EndIf}
  Call un.CorvalenWritePath
FunctionEnd
