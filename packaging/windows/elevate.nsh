; Runs this installer or uninstaller again with administrator rights (the "runas" verb: Windows
; asks the user), waits for that run and quits with its exit code. It returns, pushing
; "cancelled", only when the rights were not given.
;   Push PARAMETERS
;   Call CorvalenRunElevated   (un.CorvalenRunElevated in the uninstaller)

!macro CorvalenElevateFunction UN
Function ${UN}CorvalenRunElevated
  Exch $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R1 "runas"
  StrCpy $R2 $EXEPATH
  ; SHELLEXECUTEINFOW in its 64-bit layout (System packs members, hence the padding); fMask is
  ; SEE_MASK_NOCLOSEPROCESS, so hProcess comes back.
  System::Call '*(i 112, i 0x40, p $HWNDPARENT, w R1, w R2, w R0, p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .R3'
  System::Call 'shell32::ShellExecuteExW(p R3) i .R4'
  ${If} $R4 = 0
    System::Free $R3
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
    Push "cancelled"
    Return
  ${EndIf}
  System::Call '*$R3(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .R4)'
  System::Free $R3
  System::Call 'kernel32::WaitForSingleObject(p R4, i -1) i'
  System::Call 'kernel32::GetExitCodeProcess(p R4, *i .R1) i'
  System::Call 'kernel32::CloseHandle(p R4) i'
  SetErrorLevel $R1
  Quit
FunctionEnd
!macroend

; "Admin" when this process has administrator rights (under UAC: when it runs elevated).
!macro CorvalenIsAdmin VAR
  UserInfo::GetAccountType
  Pop ${VAR}
!macroend
