#!/bin/bash
# The NSIS installer as a user meets it, in a fresh Wine prefix on a headless X server: a silent
# install, the installed program's window and command line, then a silent uninstall that removes
# the program and keeps the user's data. Usage: check-installer.sh INSTALLER PREFIX
set -euo pipefail
. "$(dirname "$0")/env.sh"
installer=$1
export WINEPREFIX=$2
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
unset WINEPATH # the installed program must bring all it loads
wine_fonts "$WINEPREFIX-fonts"
user=$(id -un)
program_dir="$WINEPREFIX/drive_c/Program Files/vardelo"
data_dir="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/com.local.vardelo"
fail() {
    echo "installer check: $*" >&2
    exit 1
}
seen() { echo "   $*"; }

wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
DISPLAY= wineboot -i >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d false /f >/dev/null 2>&1
wineserver -w

wine "$installer" /S
wineserver -w
[ -f "$program_dir/bin/vardelo.exe" ] || fail "no vardelo.exe in $program_dir/bin after the silent install"
seen "installed: $(find "$program_dir" -type f | wc -l) files in C:\\Program Files\\vardelo, $(du -sh "$program_dir" | cut -f1)"
shortcuts() { find "$WINEPREFIX/drive_c/users" "$WINEPREFIX/drive_c/ProgramData" -name '青岚大乐透助手.lnk' 2>/dev/null; }
shortcuts | grep -q '/Desktop/' || fail "no desktop shortcut 青岚大乐透助手.lnk"
shortcuts | grep -q '/Start Menu/' || fail "no Start-menu shortcut 青岚大乐透助手.lnk"
seen "shortcuts: $(shortcuts | sed "s|^$WINEPREFIX/drive_c/|C:/|" | paste -sd ';' | sed 's/;/; /g')"

# The entry in the installed apps links to the build setting's address (the 32-bit installer may
# write it to the 32-bit view of the registry).
website=$(sed -n 's/^VARDELO_WEBSITE_URL:STRING=//p' "$WIN_BUILD/CMakeCache.txt")
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\com.local.vardelo'
url=$({ wine reg query "HKLM\\$entry" /v URLInfoAbout 2>/dev/null ||
    wine reg query "HKLM\\Software\\WOW6432Node\\${entry#Software\\}" /v URLInfoAbout 2>/dev/null || true; } |
    tr -d '\r' | awk '$1 == "URLInfoAbout" { print $3 }')
[ -n "$website" ] && [ "$url" = "$website" ] || fail "the uninstall entry links to '$url', the build setting is '$website'"
seen "uninstall entry: $url"

count=$(wine "C:\\Program Files\\vardelo\\bin\\vardelo-cli.exe" count compound 12 5)
seen "vardelo-cli.exe count compound 12 5: $count"
case "$count" in *'"betCount":7920'*) ;; *) fail "expected 7920 bets" ;; esac
# A Wine server still up from a start without a display would serve the next start without one.
wineserver -w

# The window, on an X server of its own; the program is then ended as a crash would end it.
xvfb-run -a -s "-screen 0 1600x1000x24" sh -c '
    wine "C:\\Program Files\\vardelo\\bin\\vardelo.exe" & pid=$!
    for i in $(seq 60); do
        xwininfo -root -tree 2>/dev/null | grep -q "青岚大乐透助手" && break
        sleep 1
    done
    xwininfo -root -tree | grep "青岚大乐透助手" | head -n 1 | sed "s/^ */   window: /"
    sleep 3
    kill $pid
    wineserver -k' >"$WINEPREFIX.window.log" 2>&1 || true
grep -q "window: " "$WINEPREFIX.window.log" || { cat "$WINEPREFIX.window.log" >&2; fail "vardelo.exe opened no window"; }
grep "window: " "$WINEPREFIX.window.log"
[ -f "$data_dir/vardelo.db" ] || fail "the program made no database in %APPDATA%\\com.local.vardelo"
seen "data: %APPDATA%\\com.local.vardelo\\vardelo.db, $(stat -c %s "$data_dir/vardelo.db") bytes"

# The uninstaller hands over to a copy of itself in the temporary folder, and its first process's
# exit code says nothing: what it left is checked below.
wine "C:\\Program Files\\vardelo\\Uninstall.exe" /S || true
wineserver -w
left=0
[ ! -d "$program_dir" ] || left=$(find "$program_dir" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left files left in C:\\Program Files\\vardelo after the uninstall"
[ -z "$(shortcuts)" ] || fail "shortcuts stayed: $(shortcuts)"
[ -f "$data_dir/vardelo.db" ] || fail "the uninstall removed the user's database"
seen "uninstalled: no program file left; %APPDATA%\\com.local.vardelo\\vardelo.db kept"
