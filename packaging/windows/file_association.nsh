; Registers .FA1 files with the program, and removes exactly that again: under HKLM for an
; install for everyone, under HKCU for one just for the user (SHCTX follows the install mode).
; Included by the installer's script; $INSTDIR is the install folder.

!define CORVALEN_PROGID "Corvalen.RecipeFile"
!define CORVALEN_EXE "$INSTDIR\bin\corvalen-recipe-manager.exe"
; SHCNE_ASSOCCHANGED, SHCNF_IDLIST: Explorer refreshes its icons and open commands.
!define CORVALEN_NOTIFY_SHELL "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

!macro CorvalenRegisterFileType
  WriteRegStr SHCTX "Software\Classes\.FA1" "" "${CORVALEN_PROGID}"
  WriteRegStr SHCTX "Software\Classes\${CORVALEN_PROGID}" "" "Corvalen Recipe File"
  WriteRegStr SHCTX "Software\Classes\${CORVALEN_PROGID}\DefaultIcon" "" "${CORVALEN_EXE},0"
  WriteRegStr SHCTX "Software\Classes\${CORVALEN_PROGID}\shell\open\command" "" '"${CORVALEN_EXE}" "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\corvalen-recipe-manager.exe\shell\open\command" "" '"${CORVALEN_EXE}" "%1"'
  ${CORVALEN_NOTIFY_SHELL}
!macroend

!macro CorvalenUnregisterFileType
  ; .FA1 is only taken back while it still names this program.
  ReadRegStr $0 SHCTX "Software\Classes\.FA1" ""
  StrCmp $0 "${CORVALEN_PROGID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.FA1"
  DeleteRegKey SHCTX "Software\Classes\${CORVALEN_PROGID}"
  DeleteRegKey SHCTX "Software\Classes\Applications\corvalen-recipe-manager.exe"
  ${CORVALEN_NOTIFY_SHELL}
!macroend
