#!/bin/bash
# Start-up under Wine, with the Wine server already running: the time from the start of a program
# to its mapped window on a headless X server, for vardelo.exe and for the least Qt Widgets
# program (tests/windows/StartupFloor.cpp), RUNS times each (default 5), and their medians.
# Usage: startup.sh [RUNS]   (after ./dev windows and one ./dev windows-test, which makes the prefix)
set -euo pipefail
. "$(dirname "$0")/env.sh"
runs=${1:-5}
DEPS=$CACHE_ROOT/$(cache_key)
wine_env "$DEPS"
data=${MEASURE_DATA:-$(mktemp -d)}
[ -n "${MEASURE_INSIDE:-}" ] || trap 'rm -rf "$data"' EXIT
VARDELO_CONFIG_HOME=$(winepath_of "$data")
export VARDELO_CONFIG_HOME

# Seconds from the start of `wine PROGRAM` to the moment its window named TITLE is mapped; the
# program is then ended. Runs inside the X server's session (DISPLAY set).
measure() {
    local title=$1 program=$2 start end pid window=""
    start=$(date +%s.%N)
    wine "$program" >/dev/null 2>&1 &
    pid=$!
    # Wine makes a window's X window before it shows it: listed is not yet mapped.
    until [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        window=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" '$2 == t { print $1; exit }')
        if [ "$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print (b - a > 60) }')" = 1 ]; then
            echo "startup.sh: no window \"$title\" from $program within 60 s" >&2
            return 1
        fi
        sleep 0.01
    done
    end=$(date +%s.%N)
    # Wine 8's taskkill finds no process by its name; the window names the program's own.
    kill -9 "$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')"
    wait "$pid" 2>/dev/null || true
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }

if [ "${MEASURE_INSIDE:-}" = 1 ]; then
    wineserver -k 2>/dev/null || true # one left by an interrupted run
    wineserver -p
    wine cmd /c exit
    for name in floor program; do
        if [ $name = floor ]; then
            title=startup-floor exe=$WIN_BUILD/tests/windows/wine-startup-floor.exe
        else
            title=青岚大乐透助手 exe=$WIN_BUILD/vardelo.exe
        fi
        measure "$title" "$exe" >/dev/null # the first start after the server fills its caches
        for _ in $(seq "$runs"); do measure "$title" "$exe"; done >"$MEASURE_DATA/$name"
    done
    wineserver -k
    exit 0
fi
MEASURE_INSIDE=1 MEASURE_DATA=$data xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$runs"
floor=$(median <"$data/floor")
program=$(median <"$data/program")
figure startup.floor "$floor"
figure startup.program "$program"
figure startup.runs "$runs"
echo "start-up to the mapped window under Wine, median of $runs:"
echo "   least Qt Widgets program  $floor s"
echo "   vardelo.exe               $program s ($(awk -v a="$program" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')x)"
