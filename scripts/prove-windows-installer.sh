#!/usr/bin/env bash
# Proves the Windows installer in a fresh Wine prefix: an install for everyone and what it
# registers, the installed programs at work, installs over it (the same version, a newer one,
# an older one that is refused), the uninstall, an install just for the current user, and the
# PATH option, each undone exactly. One PASS or FAIL line a check, then a summary; the exit
# status is 1 when any check failed. Needs Xvfb, xdotool, makensis, two installers of different
# versions (make windows-installer, and make windows-installer VERSION=1.0.10 for the newer)
# and a Linux build of corvalen-recipes to compare with.
#
#   scripts/prove-windows-installer.sh INSTALLER.exe NEWER_INSTALLER.exe LINUX_CLI RECIPES.FA1 [SCREENSHOT.png]
#
# With PREVIOUS_INSTALLER=<an installer made with CPack's own NSIS template, as 1.0.2 was>, it
# also proves the update from that one.
set -uo pipefail

if [ $# -lt 4 ]; then
  sed -n 's/^#   //p' "$0" >&2
  exit 2
fi
INSTALLER="$(realpath "$1")"
NEWER="$(realpath "$2")"
LINUX_CLI="$(realpath "$3")"
FILE="$(realpath "$4")"
SHOT="${5:-}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="$(mktemp -d /tmp/corvalen-wine.XXXXXX)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WORK="$WINEPREFIX/proof"
mkdir -p "$WORK"
DISPLAY_NUMBER=:$((90 + RANDOM % 9))
trap 'wineserver -k 2>/dev/null || true; kill $XVFB 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
Xvfb "$DISPLAY_NUMBER" -screen 0 1400x900x24 >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=$DISPLAY_NUMBER

PASSED=0
FAILED=0
step() { printf '\n== %s\n' "$*"; }
# check NAME COMMAND...: one PASS or FAIL line.
check() {
  local name="$1"
  shift
  if "$@"; then
    echo "PASS: $name"
    PASSED=$((PASSED + 1))
  else
    echo "FAIL: $name"
    FAILED=$((FAILED + 1))
  fi
}

w() { wine "$@" 2>/dev/null | tr -d '\r'; }
# Waits until every program of the prefix has ended (an uninstaller hands over to a copy of itself).
settle() { wineserver -w; sleep 1; wineserver -w; }
has_key() { wine reg query "$1" >/dev/null 2>&1; }
no_key() { ! has_key "$1"; }
# The data of one registry value, as reg shows it ("0x1" for a DWORD).
value() {
  if [ "$2" = '(Default)' ]; then w reg query "$1" /ve; else w reg query "$1" /v "$2"; fi |
    sed -n "s/^    $2    [A-Z_]*    //p"
}
equals() { [ "$1" = "$2" ] || { echo "  got \"$1\", expected \"$2\""; return 1; }; }
same_file() { cmp -s "$1" "$2" || { diff "$1" "$2" | head -5; return 1; }; }

# install LABEL EXE SWITCHES...: runs a silent install, prints its time; its exit code is in $RC.
install() {
  local label="$1" exe="$2" start
  shift 2
  start=$(date +%s.%N)
  wine "$exe" /S "$@"
  RC=$?
  settle
  echo "install $label: $(awk "BEGIN{printf \"%.1f\", $(date +%s.%N) - $start}") s (exit $RC)"
}
uninstall() { # FOLDER (Unix path)
  wine "$(winepath -w "$1/Uninstall.exe")" /S
  RC=$?
  settle
}

step "fresh prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
PF="$(w cmd /c 'echo %ProgramW6432%')"
LOCAL="$(w cmd /c 'echo %LOCALAPPDATA%')"
PROFILE="$(w cmd /c 'echo %USERPROFILE%')"
ALL_DIR="$(winepath -u "$PF\\Corvalen Recipe Manager")"
USER_DIR="$(winepath -u "$LOCAL\\Programs\\Corvalen Recipe Manager")"
ALL_MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
USER_MENU="$(winepath -u "$(w cmd /c 'echo %APPDATA%')")/Microsoft/Windows/Start Menu/Programs"
PROFILE_DIR="$(winepath -u "$PROFILE")"
UNINSTALL='Software\Microsoft\Windows\CurrentVersion\Uninstall'
HKLM_KEY="HKLM\\$UNINSTALL\\Corvalen Recipe Manager"
HKCU_KEY="HKCU\\$UNINSTALL\\Corvalen Recipe Manager"
SETTINGS='HKCU\Software\Corvalen\Corvalen Recipe Manager'
SYSTEM_ENV='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
echo "Program Files: $PF; local application data: $LOCAL"
for f in "$INSTALLER" "$NEWER"; do echo "installer: $(basename "$f"), $(stat -c %s "$f") bytes"; done

# How many program folders, uninstall entries and Start-menu entries of ours there are.
count_folders() { find "$(dirname "$ALL_DIR")" "$(dirname "$USER_DIR")" -maxdepth 1 -iname 'Corvalen*' 2>/dev/null | wc -l; }
count_entries() {
  { w reg query "HKLM\\$UNINSTALL" /s; w reg query "HKCU\\$UNINSTALL" /s; } | grep -c 'DisplayName    REG_SZ    Corvalen'
}
count_shortcuts() { find "$ALL_MENU" "$USER_MENU" -iname '*Corvalen*' 2>/dev/null | wc -l; }
one_of_each() {
  local folders entries shortcuts
  folders=$(count_folders) entries=$(count_entries) shortcuts=$(count_shortcuts)
  echo "  folders $folders, uninstall entries $entries, Start-menu entries $shortcuts"
  [ "$folders" = 1 ] && [ "$entries" = 1 ] && [ "$shortcuts" = 1 ]
}

# The user's own data, which no install, update or uninstall may touch: settings and recent files
# in the registry, a backup and its metadata in the profile.
BACKUPS="$PROFILE_DIR/.corvalen/backups"
seed_user_data() {
  wine reg add "$SETTINGS" /v onboarding_completed /t REG_SZ /d true /f >/dev/null 2>&1
  wine reg add "$SETTINGS" /v recent_files /t REG_SZ /d 'E:\Recipes.FA1' /f >/dev/null 2>&1
  mkdir -p "$BACKUPS"
  cp "$FILE" "$BACKUPS/Recipes_20260101_120000.FA1.backup"
  echo '{"original_path":"E:\\Recipes.FA1"}' > "$BACKUPS/Recipes_20260101_120000.FA1.meta"
  snapshot_user_data > "$WORK/user-data.txt"
}
snapshot_user_data() { w reg query "$SETTINGS"; (cd "$BACKUPS" && sha256sum ./*); }
user_data_kept() { snapshot_user_data > "$WORK/user-data-now.txt"; same_file "$WORK/user-data.txt" "$WORK/user-data-now.txt"; }

# Everything an install for everyone owns, to see that a refused install changed nothing.
snapshot_install() {
  (cd "$ALL_DIR" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
  find "$ALL_MENU" "$USER_MENU" -iname '*Corvalen*'
  w reg query "$HKLM_KEY" /s
  w reg query 'HKLM\Software\Classes\.FA1' /s
  w reg query 'HKLM\Software\Classes\Corvalen.RecipeFile' /s
}

program_installed() { [ -f "$1/bin/corvalen-recipe-manager.exe" ] && [ -f "$1/bin/corvalen-recipes.exe" ]; }
association_in() { # HKLM or HKCU, install folder (Windows path)
  equals "$(value "$1\\Software\\Classes\\.FA1" '(Default)')" "Corvalen.RecipeFile" &&
    equals "$(value "$1\\Software\\Classes\\Corvalen.RecipeFile\\shell\\open\\command" '(Default)')" \
           "\"$2\\bin\\corvalen-recipe-manager.exe\" \"%1\"" &&
    equals "$(value "$1\\Software\\Classes\\Corvalen.RecipeFile\\DefaultIcon" '(Default)')" \
           "$2\\bin\\corvalen-recipe-manager.exe,0"
}
association_gone() { # HKLM or HKCU
  no_key "$1\\Software\\Classes\\.FA1" && no_key "$1\\Software\\Classes\\Corvalen.RecipeFile" &&
    no_key "$1\\Software\\Classes\\Applications\\corvalen-recipe-manager.exe"
}
# Add/Remove Programs: every value, and a size that is the folder's.
entry_complete() { # KEY, install folder (Unix path), version
  local key="$1" dir="$2" win size kb
  win="$(winepath -w "$dir")"
  size=$(value "$key" EstimatedSize)
  kb=$(find "$dir" -type f -printf '%s\n' | awk '{ n += $1 } END { printf "%d", n / 1024 }')
  echo "  EstimatedSize $((size)) KB, the folder's files $kb KB"
  equals "$(value "$key" DisplayName)" "Corvalen Recipe Manager" &&
    equals "$(value "$key" DisplayVersion)" "$3" &&
    equals "$(value "$key" Publisher)" "Quintrel" &&
    equals "$(value "$key" DisplayIcon)" "$win\\bin\\corvalen-recipe-manager.exe" &&
    equals "$(value "$key" InstallLocation)" "$win" &&
    equals "$(value "$key" UninstallString)" "\"$win\\Uninstall.exe\"" &&
    equals "$(value "$key" NoModify)" 0x1 && equals "$(value "$key" NoRepair)" 0x1 &&
    [[ "$(value "$key" URLInfoAbout)" == http* ]] && [[ "$(value "$key" HelpLink)" == http* ]] &&
    [ $((size)) -ge $((kb - 100)) ] && [ $((size)) -le $((kb + 100)) ]
}
everything_gone() { # install folder (Unix path), HKLM or HKCU, Start menu
  local left=0
  [ -e "$1" ] && { echo "  left behind: $(find "$1" | head -5)"; left=1; }
  [ -n "$(find "$3" -iname '*Corvalen*')" ] && { echo "  Start-menu entry left"; left=1; }
  has_key "$2\\$UNINSTALL\\Corvalen Recipe Manager" && { echo "  uninstall entry left"; left=1; }
  association_gone "$2" || { echo "  association left"; left=1; }
  has_key "$2\\Software\\Quintrel" && { echo "  vendor key left"; left=1; }
  [ $left -eq 0 ]
}
# Asks for no administrator rights when it starts (the manifest's level), so an install just for
# the user runs without them.
runs_as_invoker() { grep -aq 'requestedExecutionLevel level="asInvoker"' "$1"; }

VERSION_OLD=""
VERSION_NEW=""

step "install for everyone"
install "for everyone" "$INSTALLER" /AllUsers
check "install for everyone exits 0" equals "$RC" 0
check "program in Program Files" program_installed "$ALL_DIR"
check ".FA1 association under HKLM, opening with \"%1\"" association_in HKLM "$(winepath -w "$ALL_DIR")"
VERSION_OLD="$(value "$HKLM_KEY" DisplayVersion)"
echo "  installed version $VERSION_OLD"
check "Add/Remove Programs entry complete (HKLM)" entry_complete "$HKLM_KEY" "$ALL_DIR" "$VERSION_OLD"
check "one folder, one uninstall entry, one Start-menu entry" one_of_each
check "Start-menu entry for all users" test -f "$ALL_MENU/Corvalen Recipe Manager.lnk"
check "nothing under HKCU" association_gone HKCU
check "Qt source offer, our patch and the MinGW runtime's licence installed" test -s "$ALL_DIR/licenses/QT-SOURCE.txt" -a \
  -s "$ALL_DIR/licenses/qwindowsintegration-directwrite.patch" -a -s "$ALL_DIR/licenses/MINGW-RUNTIME-SOURCE.txt" -a \
  -s "$ALL_DIR/licenses/GCC-runtime-library-exception-3.1.txt" -a -s "$ALL_DIR/licenses/Qt-LGPL-3.txt"
check "the installed patch is the one Qt was built with" \
  cmp -s "$ALL_DIR/licenses/qwindowsintegration-directwrite.patch" "$ROOT/cmake/qt-windows/qwindowsintegration-directwrite.patch"
check "QT-SOURCE.txt names Debian's qt6-base source version" \
  grep -q "qt6-base source package, version $("$ROOT/scripts/build-qt-windows.sh" --source-version)" "$ALL_DIR/licenses/QT-SOURCE.txt"
check "the installer asks for no administrator rights at start" runs_as_invoker "$INSTALLER"

step "installed corvalen-recipes list, beside the Linux build"
WIN_FILE="$(winepath -w "$FILE")"
w "$ALL_DIR/bin/corvalen-recipes.exe" list "$WIN_FILE" > "$WORK/windows.txt"
"$LINUX_CLI" list "$FILE" > "$WORK/linux.txt"
check "corvalen-recipes list: the Linux build's $(wc -l < "$WORK/linux.txt") lines" same_file "$WORK/linux.txt" "$WORK/windows.txt"

step "installed corvalen-recipe-manager opens the file given to it"
wine "$ALL_DIR/bin/corvalen-recipe-manager.exe" "$WIN_FILE" >/dev/null 2>&1 &
APP=$!
for _ in $(seq 1 60); do
  sleep 1
  if xdotool search --name "Corvalen" >/dev/null 2>&1; then break; fi
done
sleep 4
if [ -n "$SHOT" ]; then import -display "$DISPLAY" -window root "$SHOT"; echo "  screenshot: $SHOT"; fi
window_shown() { xdotool search --name "Corvalen" >/dev/null; }
check "the program's window is shown" window_shown
wineserver -k 2>/dev/null || true
wait $APP 2>/dev/null || true
settle

step "the same version over it"
seed_user_data
# A value the new entry does not have: gone when the old uninstaller ran first.
wine reg add "$HKLM_KEY" /v ProofLeftover /t REG_SZ /d old /f >/dev/null 2>&1
install "same version again" "$INSTALLER"
check "same version again exits 0" equals "$RC" 0
check "the installed copy's uninstaller ran first (its entry was taken away)" equals "$(value "$HKLM_KEY" ProofLeftover)" ""
check "still one folder, one uninstall entry, one Start-menu entry" one_of_each
check "the same folder" program_installed "$ALL_DIR"
check "settings, recent files and backups kept" user_data_kept

step "a newer version over it"
install "newer version" "$NEWER"
VERSION_NEW="$(value "$HKLM_KEY" DisplayVersion)"
echo "  $VERSION_OLD replaced by $VERSION_NEW"
check "newer version exits 0" equals "$RC" 0
check "DisplayVersion updated" test -n "$VERSION_NEW" -a "$VERSION_NEW" != "$VERSION_OLD"
check "Add/Remove Programs entry complete after the update" entry_complete "$HKLM_KEY" "$ALL_DIR" "$VERSION_NEW"
check "still one folder, one uninstall entry, one Start-menu entry" one_of_each
check "settings, recent files and backups kept" user_data_kept
check "the updated corvalen-recipes runs" test -n "$(w "$ALL_DIR/bin/corvalen-recipes.exe" --version)"

step "the older version over the newer one, silently"
snapshot_install > "$WORK/before.txt"
install "older version without /AllowDowngrade" "$INSTALLER"
check "refused: exit code not 0" test "$RC" -ne 0
snapshot_install > "$WORK/after.txt"
check "refused: nothing changed" same_file "$WORK/before.txt" "$WORK/after.txt"
check "refused: still $VERSION_NEW" equals "$(value "$HKLM_KEY" DisplayVersion)" "$VERSION_NEW"
install "older version with /AllowDowngrade" "$INSTALLER" /AllowDowngrade
check "/AllowDowngrade: exits 0" equals "$RC" 0
check "/AllowDowngrade: $VERSION_OLD again" equals "$(value "$HKLM_KEY" DisplayVersion)" "$VERSION_OLD"
check "still one folder, one uninstall entry, one Start-menu entry" one_of_each

step "uninstall"
uninstall "$ALL_DIR"
check "uninstall exits 0" equals "$RC" 0
check "everything it added is gone" everything_gone "$ALL_DIR" HKLM "$ALL_MENU"
check "settings, recent files and backups kept" user_data_kept

step "install just for the current user"
w reg export 'HKLM\Software' "$(winepath -w "$WORK/hklm-before.reg")" /y >/dev/null
install "just for me" "$INSTALLER" /CurrentUser
check "install just for me exits 0" equals "$RC" 0
check "program in LOCALAPPDATA\\Programs" program_installed "$USER_DIR"
check "nothing in Program Files" test ! -e "$ALL_DIR"
w reg export 'HKLM\Software' "$(winepath -w "$WORK/hklm-after.reg")" /y >/dev/null
check "no HKLM key written" same_file "$WORK/hklm-before.reg" "$WORK/hklm-after.reg"
check ".FA1 association under HKCU\\Software\\Classes" association_in HKCU "$(winepath -w "$USER_DIR")"
check "Add/Remove Programs entry complete (HKCU)" entry_complete "$HKCU_KEY" "$USER_DIR" "$VERSION_OLD"
check "Start-menu entry in the user's Start menu" test -f "$USER_MENU/Corvalen Recipe Manager.lnk"
check "one folder, one uninstall entry, one Start-menu entry" one_of_each
install "just for me again, no switch" "$INSTALLER"
check "an install without a switch updates the user's copy" one_of_each
check "...and still writes nothing under HKLM" no_key "$HKLM_KEY"
uninstall "$USER_DIR"
check "uninstall just for me exits 0" equals "$RC" 0
check "everything it added is gone" everything_gone "$USER_DIR" HKCU "$USER_MENU"
check "settings, recent files and backups kept" user_data_kept

step "the PATH option"
path_of() { w reg query "$1" /v PATH | grep '^    PATH'; }
# The user's PATH as people have it: an entry with a variable and a closing ';'.
wine reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d 'C:\Tools;%USERPROFILE%\bin;' /f >/dev/null 2>&1
path_of 'HKCU\Environment' > "$WORK/user-path.txt"
path_of "$SYSTEM_ENV" > "$WORK/system-path.txt"
USER_BIN="$(winepath -w "$USER_DIR")\\bin"
ALL_BIN="$(winepath -w "$ALL_DIR")\\bin"

install "just for me, no /AddToPath" "$INSTALLER" /CurrentUser
path_of 'HKCU\Environment' > "$WORK/now.txt"
check "off by default: the user's PATH unchanged" same_file "$WORK/user-path.txt" "$WORK/now.txt"
uninstall "$USER_DIR"

install "just for me with /AddToPath" "$INSTALLER" /CurrentUser /AddToPath
check "the user's PATH ends with the bin folder" \
  grep -qxF "    PATH    REG_EXPAND_SZ    C:\\Tools;%USERPROFILE%\\bin;$USER_BIN" <(path_of 'HKCU\Environment')
check "a command prompt finds corvalen-recipes by name" grep -q "^corvalen-recipes " <(w cmd /c 'corvalen-recipes --version')
path_of "$SYSTEM_ENV" > "$WORK/now.txt"
check "the system PATH unchanged" same_file "$WORK/system-path.txt" "$WORK/now.txt"
install "just for me again, keeping PATH" "$INSTALLER" /CurrentUser
check "an update keeps the PATH entry, once" test "$(path_of 'HKCU\Environment' | grep -o 'Corvalen Recipe Manager' | wc -l)" = 1
uninstall "$USER_DIR"
path_of 'HKCU\Environment' > "$WORK/now.txt"
check "uninstall: the user's PATH byte for byte as before" same_file "$WORK/user-path.txt" "$WORK/now.txt"

# PATH changed after the install: only our entry goes, the user's own later one stays.
install "just for me with /AddToPath, PATH changed later" "$INSTALLER" /CurrentUser /AddToPath
wine reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d "C:\\Tools;%USERPROFILE%\\bin;$USER_BIN;D:\\Later" /f >/dev/null 2>&1
uninstall "$USER_DIR"
check "uninstall after a PATH change: only our entry removed" \
  grep -qxF '    PATH    REG_EXPAND_SZ    C:\Tools;%USERPROFILE%\bin;D:\Later' <(path_of 'HKCU\Environment')
wine reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d 'C:\Tools;%USERPROFILE%\bin;' /f >/dev/null 2>&1

install "for everyone with /AddToPath" "$INSTALLER" /AllUsers /AddToPath
check "the system PATH ends with the bin folder" grep -qxF "$(cat "$WORK/system-path.txt");$ALL_BIN" <(path_of "$SYSTEM_ENV")
path_of 'HKCU\Environment' > "$WORK/now.txt"
check "the user's PATH unchanged" same_file "$WORK/user-path.txt" "$WORK/now.txt"
uninstall "$ALL_DIR"
path_of "$SYSTEM_ENV" > "$WORK/now.txt"
check "uninstall: the system PATH byte for byte as before" same_file "$WORK/system-path.txt" "$WORK/now.txt"
check "everything it added is gone" everything_gone "$ALL_DIR" HKLM "$ALL_MENU"

if [ -n "${PREVIOUS_INSTALLER:-}" ]; then
  step "update from $(basename "$PREVIOUS_INSTALLER"), made with CPack's own template"
  install "previous installer" "$(realpath "$PREVIOUS_INSTALLER")"
  check "previous installer exits 0" equals "$RC" 0
  install "this one over it" "$INSTALLER"
  check "this one over it exits 0" equals "$RC" 0
  check "one folder, one uninstall entry, one Start-menu entry (its folder in the Start menu gone)" one_of_each
  check "its vendor key gone" no_key 'HKLM\Software\Quintrel'
  check "Add/Remove Programs entry complete" entry_complete "$HKLM_KEY" "$ALL_DIR" "$VERSION_OLD"
  check "settings, recent files and backups kept" user_data_kept
  uninstall "$ALL_DIR"
  check "everything it added is gone" everything_gone "$ALL_DIR" HKLM "$ALL_MENU"
fi

step "administrator rights"
# Wine gives every program administrator rights, so the installer never needs to ask for them
# here; this runs the code that does ask (elevate.nsh) in a test program and checks that the
# elevated run gets the switches and its exit code comes back.
cat > "$WORK/elevate-test.nsi" <<EOF
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SilentInstall silent
OutFile "$WORK/elevate-test.exe"
!include LogicLib.nsh
!include FileFunc.nsh
!addincludedir "$ROOT/packaging/windows"
!include elevate.nsh
!insertmacro CorvalenElevateFunction ""
Function .onInit
  \${GetParameters} \$0
  ClearErrors
  \${GetOptions} \$0 "/Elevated" \$1
  \${IfNot} \${Errors}
    FileOpen \$2 "\$EXEDIR\\elevated.txt" w
    FileWrite \$2 "\$0"
    FileClose \$2
    SetErrorLevel 7
    Quit
  \${EndIf}
  Push '/AllUsers /Elevated /S'
  Call CorvalenRunElevated
  SetErrorLevel 99
  Quit
FunctionEnd
Section
SectionEnd
EOF
makensis -V1 "$WORK/elevate-test.nsi" >/dev/null
wine "$WORK/elevate-test.exe"
RC=$?
settle
check "the elevated run's exit code comes back" equals "$RC" 7
check "the elevated run gets the switches" equals "$(cat "$WORK/elevated.txt" 2>/dev/null)" "/AllUsers /Elevated /S"

printf '\n%s\n' "installer: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
