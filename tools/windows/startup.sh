#!/bin/bash
# Start-up under Wine: the time from the start of a program to its mapped window on a headless X
# server, for vardelo.exe and for the least Qt Widgets program built with the same Qt
# (tools/windows/StartupFloor.cpp), RUNS times each (default 5), with the Wine server already
# running and with none (each start then starts it), and their medians.
# Usage: startup.sh [RUNS]   (run by ./dev windows-startup, which builds and makes the prefix)
set -euo pipefail
. "$(dirname "$0")/env.sh"
runs=${1:-5}
DEPS=$CACHE_ROOT/$(cache_key)
wine_env "$DEPS"
data=${MEASURE_DATA:-$(mktemp -d)}
[ -n "${MEASURE_INSIDE:-}" ] || trap 'rm -rf "$data"' EXIT
VARDELO_CONFIG_HOME=$(winepath_of "$data/config")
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
    local width
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
    # Wine 8's taskkill finds no process by its name; the window names the program's own.
    kill -9 "$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')"
    wait "$pid" 2>/dev/null || true
    # A message box bears the program's title too (a refused start): only a main window counts.
    if [ "$width" -lt 600 ]; then
        echo "startup.sh: $program showed a window $width pixels wide, not its main window" >&2
        return 1
    fi
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }

# The programs measured: name, window title, program.
PROGRAMS=(
    "floor|startup-floor|$WIN_BUILD/tools/vardelo-startup-floor.exe"
    "program|青岚大乐透助手|$WIN_BUILD/vardelo.exe"
)

if [ "${MEASURE_INSIDE:-}" = 1 ]; then
    wineserver -k 2>/dev/null || true # one left by an interrupted run
    wineserver -w
    wineserver -p
    wine cmd /c exit
    for entry in "${PROGRAMS[@]}"; do
        IFS='|' read -r name title exe <<<"$entry"
        # The first start after the server fills its caches, and the program's first makes its
        # database.
        measure "$title" "$exe" >/dev/null
        for _ in $(seq "$runs"); do measure "$title" "$exe"; done >"$MEASURE_DATA/$name.up"
    done
    for entry in "${PROGRAMS[@]}"; do
        IFS='|' read -r name title exe <<<"$entry"
        for _ in $(seq "$runs"); do
            wineserver -k 2>/dev/null || true
            wineserver -w
            measure "$title" "$exe"
        done >"$MEASURE_DATA/$name.down"
    done
    wineserver -k
    exit 0
fi
MEASURE_INSIDE=1 MEASURE_DATA=$data xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$runs"
echo "start-up to the mapped window under Wine, median of $runs:"
printf '   %-28s %-14s %s\n' "" "server running" "no server"
for name in floor program; do
    up=$(median <"$data/$name.up")
    down=$(median <"$data/$name.down")
    figure "startup.$name.up" "$up"
    figure "startup.$name.down" "$down"
    label=$([ $name = floor ] && echo "least Qt Widgets program" || echo "vardelo.exe")
    printf '   %-28s %-14s %s\n' "$label" "$up s" "$down s"
done
figure startup.runs "$runs"
ratio() { awk -v a="$(median <"$data/program.$1")" -v b="$(median <"$data/floor.$1")" 'BEGIN { printf "%.2f", a / b }'; }
printf '   %-28s %-14s %s\n' "vardelo.exe / floor" "$(ratio up)x" "$(ratio down)x"
