; Registers .FA1 files with the program for the whole machine, and removes exactly that again.
; Included by the CPack NSIS script; $INSTDIR is the install folder.

!define CORVALEN_PROGID "Corvalen.RecipeFile"
!define CORVALEN_EXE "$INSTDIR\bin\corvalen-recipe-manager.exe"
; SHCNE_ASSOCCHANGED, SHCNF_IDLIST: Explorer refreshes its icons and open commands.
!define CORVALEN_NOTIFY_SHELL "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

!macro CorvalenRegisterFileType
  WriteRegStr HKLM "Software\Classes\.FA1" "" "${CORVALEN_PROGID}"
  WriteRegStr HKLM "Software\Classes\${CORVALEN_PROGID}" "" "Corvalen Recipe File"
  WriteRegStr HKLM "Software\Classes\${CORVALEN_PROGID}\DefaultIcon" "" "${CORVALEN_EXE},0"
  WriteRegStr HKLM "Software\Classes\${CORVALEN_PROGID}\shell\open\command" "" '"${CORVALEN_EXE}" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\corvalen-recipe-manager.exe\shell\open\command" "" '"${CORVALEN_EXE}" "%1"'
  ${CORVALEN_NOTIFY_SHELL}
!macroend

!macro CorvalenUnregisterFileType
  ; .FA1 is only taken back while it still names this program.
  ReadRegStr $0 HKLM "Software\Classes\.FA1" ""
  StrCmp $0 "${CORVALEN_PROGID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.FA1"
  DeleteRegKey HKLM "Software\Classes\${CORVALEN_PROGID}"
  DeleteRegKey HKLM "Software\Classes\Applications\corvalen-recipe-manager.exe"
  ${CORVALEN_NOTIFY_SHELL}
!macroend
