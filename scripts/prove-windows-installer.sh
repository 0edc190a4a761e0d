#!/usr/bin/env bash
# Installs the Windows installer into a fresh Wine prefix, checks what it registered, runs the
# installed programs, uninstalls it and checks that nothing of it is left. Needs the installer
# (make windows-installer), a Linux build of corvalen-recipes to compare with, and Xvfb.
#
#   scripts/prove-windows-installer.sh INSTALLER.exe LINUX_CLI RECIPES.FA1 [SCREENSHOT.png]
set -euo pipefail

INSTALLER="$(realpath "$1")"
LINUX_CLI="$(realpath "$2")"
FILE="$(realpath "$3")"
SHOT="${4:-}"
export WINEPREFIX="$(mktemp -d /tmp/corvalen-wine.XXXXXX)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
DISPLAY_NUMBER=:$((90 + RANDOM % 9))
trap 'wineserver -k 2>/dev/null || true; kill $XVFB 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
Xvfb "$DISPLAY_NUMBER" -screen 0 1400x900x24 >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=$DISPLAY_NUMBER
step() { printf '\n== %s\n' "$*"; }

step "fresh prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
PF="$(wine cmd /c 'echo %ProgramW6432%' 2>/dev/null | tr -d '\r')"
DIR="$PF\\Corvalen Recipe Manager"
UNIX_DIR="$(winepath -u "$DIR")"
echo "Program Files: $PF"

step "silent install"
start=$(date +%s.%N)
wine "$INSTALLER" /S
wineserver -w
echo "took $(awk "BEGIN{printf \"%.1f\", $(date +%s.%N) - $start}") s"
ls "$UNIX_DIR" "$UNIX_DIR/bin"
[ -f "$UNIX_DIR/bin/corvalen-recipe-manager.exe" ] || { echo "FAIL: the program is not installed"; exit 1; }

step "registry"
for key in 'HKLM\Software\Classes\.FA1' 'HKLM\Software\Classes\Corvalen.RecipeFile\DefaultIcon' \
           'HKLM\Software\Classes\Corvalen.RecipeFile\shell\open\command' \
           'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvalen Recipe Manager'; do
  wine reg query "$key" 2>/dev/null | tr -d '\r' | grep -v '^$' || { echo "FAIL: $key missing"; exit 1; }
done
wine reg query 'HKLM\Software\Classes\Corvalen.RecipeFile\shell\open\command' 2>/dev/null | tr -d '\r' |
  grep -q '"%1"' || { echo 'FAIL: the open command does not pass "%1"'; exit 1; }

step "Start menu"
LNK="$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -iname 'Corvalen Recipe Manager.lnk' | head -1)"
[ -n "$LNK" ] || { echo "FAIL: no Start-menu entry"; exit 1; }
echo "$LNK"

step "installed corvalen-recipes list, beside the Linux build"
WIN_FILE="$(winepath -w "$FILE")"
wine "$UNIX_DIR/bin/corvalen-recipes.exe" list "$WIN_FILE" | tr -d '\r' > "$WINEPREFIX/windows.txt"
"$LINUX_CLI" list "$FILE" > "$WINEPREFIX/linux.txt"
if diff "$WINEPREFIX/linux.txt" "$WINEPREFIX/windows.txt"; then
  echo "same $(wc -l < "$WINEPREFIX/linux.txt") lines"
else
  echo "FAIL: the Windows list differs"; exit 1
fi
wine "$UNIX_DIR/bin/corvalen-recipes.exe" list "$WIN_FILE" > "$WINEPREFIX/raw.txt" || true
cat -A "$WINEPREFIX/raw.txt" | head -2

step "installed corvalen-recipe-manager opens the file given to it"
wine "$UNIX_DIR/bin/corvalen-recipe-manager.exe" "$WIN_FILE" &
APP=$!
for _ in $(seq 1 60); do
  sleep 1
  if xdotool search --name "Corvalen" >/dev/null 2>&1; then break; fi
done
sleep 4
if [ -n "$SHOT" ]; then import -display "$DISPLAY" -window root "$SHOT"; echo "screenshot: $SHOT"; fi
xdotool search --name "Corvalen" | head -3
wineserver -k 2>/dev/null || true
wait $APP 2>/dev/null || true
wineserver -w 2>/dev/null || true

step "silent uninstall"
wine "$UNIX_DIR/Uninstall.exe" /S
wineserver -w
sleep 2
wineserver -w
left=0
[ -e "$UNIX_DIR" ] && { echo "FAIL: left behind: $(find "$UNIX_DIR")"; left=1; }
for key in 'HKLM\Software\Classes\.FA1' 'HKLM\Software\Classes\Corvalen.RecipeFile' \
           'HKLM\Software\Classes\Applications\corvalen-recipe-manager.exe' \
           'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvalen Recipe Manager' \
           'HKLM\Software\Quintrel\Corvalen Recipe Manager'; do
  if wine reg query "$key" >/dev/null 2>&1; then echo "FAIL: $key left behind"; left=1; fi
done
[ -e "$LNK" ] && { echo "FAIL: Start-menu entry left behind"; left=1; }
[ -d "$(dirname "$LNK")" ] && [ "$(dirname "$LNK")" != "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" ] &&
  { echo "FAIL: Start-menu folder left behind"; left=1; }
[ $left -eq 0 ] || exit 1
echo "nothing left behind"
USERDATA="$WINEPREFIX/drive_c/users/$(id -un)"
echo "the user's own data stays: $(ls -d "$USERDATA/.corvalen" 2>/dev/null || echo 'none was made')"
