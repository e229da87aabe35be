#!/bin/bash
# Start-up under Wine, with the Wine server already running: the time from the start of a program
# to its mapped window on a headless X server, for vardelo.exe and for the least Qt Widgets
# program (tests/windows/StartupFloor.cpp), RUNS times each (default 5), and their medians.
# Usage: startup.sh [RUNS]   (after ./dev windows and one ./dev windows-test, which makes the prefix)
set -euo pipefail
. "$(dirname "$0")/env.sh"
runs=${1:-5}
DEPS=$(ls -d "$CACHE_ROOT"/qt-*/ | head -n 1)
wine_env "${DEPS%/}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export VARDELO_CONFIG_HOME=$(winepath_of "$data")

# Seconds from the start of `wine PROGRAM` to a mapped window named TITLE; the program is then
# ended. Runs inside the X server's session (DISPLAY set).
measure() {
    local title=$1 program=$2 start end pid
    start=$(date +%s.%N)
    wine "$program" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -root -tree 2>/dev/null | grep -q "\"$title\""; do
        sleep 0.01
    done
    end=$(date +%s.%N)
    wine taskkill /f /im "$(basename "$program")" >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
export -f measure

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    wineserver -p
    wine cmd /c exit
    for name in floor program; do
        if [ $name = floor ]; then title=startup-floor; exe=$1; else title=青岚大乐透助手; exe=$2; fi
        measure "$title" "$exe" >/dev/null # the first start after the server fills its caches
        for i in $(seq "$3"); do measure "$title" "$exe"; done >"$4/$name"
    done
    wineserver -k' _ "$WIN_BUILD/tests/windows/wine-startup-floor.exe" "$WIN_BUILD/vardelo.exe" "$runs" "$data"
floor=$(median <"$data/floor")
program=$(median <"$data/program")
figure startup.floor "$floor"
figure startup.program "$program"
figure startup.runs "$runs"
echo "start-up to the mapped window under Wine, median of $runs:"
echo "   least Qt Widgets program  $floor s"
echo "   vardelo.exe               $program s ($(awk -v a="$program" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')x)"
