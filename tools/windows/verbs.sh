#!/bin/bash
# The Windows verbs of ./dev, on Debian with mingw-w64 and Wine:
#   build        Qt and the libraries once into the cache, then the program, CLI, tests and
#                screenshot tool into build-windows/, deployed into build-windows/install/
#   test         the whole suite under Wine through CTest, headless (offscreen)
#   screenshots  every page through the Windows platform plugin, under Wine on Xvfb
#   package      the NSIS installer, installed, started and uninstalled under Wine
#   startup      the program's start-up under Wine against the least Qt Widgets program's
# ./dev has installed the Debian packages first.
set -euo pipefail
. "$(dirname "$0")/env.sh"

TEST_JOBS=$((JOBS < WINE_TEST_JOBS_CAP ? JOBS : WINE_TEST_JOBS_CAP))
KNOWN_FAILURES=$SRC_DIR/tests/windows/wine-known-failures.txt

dependencies() {
    phase_start dependencies
    DEPS=$CACHE_ROOT/$(cache_key)
    if [ ! -e "$DEPS/.complete" ]; then
        # The cache is shared by every clone on the machine and deps.sh starts by removing what is
        # there: one build at a time, and the others wait for it and take what it made.
        mkdir -p "$CACHE_ROOT"
        local lock=$DEPS.lock
        exec {lock_fd}>>"$lock"
        if ! flock -n "$lock_fd"; then
            echo "   another build of $DEPS is under way ($(cat "$lock.owner" 2>/dev/null || echo 'owner unknown')); waiting for it to end"
            flock "$lock_fd"
        fi
        echo "process $$ of $SRC_DIR, since $(date '+%F %T')" >"$lock.owner"
    fi
    if [ -e "$DEPS/.complete" ]; then
        echo "   reused $DEPS"
    else
        echo "   building into $DEPS (once per machine and recipe; log files in $DEPS.work/)"
        "$WIN_TOOLS/deps.sh" "$DEPS" "$QT_JOBS"
        figure qt-cache.seconds "$(phase_seconds)"
        figure qt-cache.jobs "$QT_JOBS"
    fi
    if [ -n "${lock_fd:-}" ]; then
        rm -f "$DEPS.lock.owner"
        exec {lock_fd}>&-
    fi
    phase_end
}

build() {
    dependencies
    phase_start project
    # A build folder made against another cache starts afresh, and so does one whose configuration
    # failed (its half-written cache would be taken as it is) or that was made with other settings.
    # VARDELO_WEBSITE_URL, when set, is the build setting of that name (the About page, the
    # uninstall entry).
    local settings=(-DCMAKE_BUILD_TYPE=Release -DVARDELO_BUILD_TESTS=ON -DVARDELO_WERROR=ON
        ${VARDELO_WEBSITE_URL:+"-DVARDELO_WEBSITE_URL=$VARDELO_WEBSITE_URL"})
    if [ ! -f "$WIN_BUILD/build.ninja" ] || ! grep -qs "^Qt6_DIR:PATH=$DEPS/qt/" "$WIN_BUILD/CMakeCache.txt" ||
        [ "$(cat "$WIN_BUILD/.settings" 2>/dev/null)" != "${settings[*]}" ]; then
        rm -rf "$WIN_BUILD/CMakeCache.txt" "$WIN_BUILD/CMakeFiles" "$WIN_BUILD/.settings"
        mkdir -p "$WIN_BUILD"
        # Debian's host rcc compresses with zstd, which this Windows QtCore cannot read.
        "$DEPS/qt/bin/qt-cmake" -G Ninja -S "$SRC_DIR" -B "$WIN_BUILD" "${settings[@]}" \
            -DCMAKE_AUTORCC_OPTIONS=--no-zstd >"$WIN_BUILD/configure.log" 2>&1 ||
            { tail -n 40 "$WIN_BUILD/configure.log" >&2; exit 1; }
        echo "${settings[*]}" >"$WIN_BUILD/.settings"
    fi
    # The figures are those of a whole build, in a folder where ninja has built nothing yet: a
    # build of a few changed files says nothing about the project.
    local whole=""
    [ -e "$WIN_BUILD/.ninja_log" ] || whole=1
    nice -n 10 cmake --build "$WIN_BUILD" --parallel "$JOBS" | tee "$WIN_BUILD/build.log"
    local steps
    steps=$({ grep -o '^\[[0-9]*/[0-9]*\]' "$WIN_BUILD/build.log" || true; } | tail -n 1 | sed 's/.*\/\(.*\)]/\1/')
    if [ -n "$whole" ] && [ -n "$steps" ]; then
        figure project.steps "$steps"
        figure project.seconds "$(phase_seconds)"
        figure project.jobs "$JOBS"
    fi
    phase_end
    phase_start deploy
    rm -rf "$WIN_BUILD/install"
    cmake --install "$WIN_BUILD" --prefix "$WIN_BUILD/install" >/dev/null
    echo "   $WIN_BUILD/install/bin: $(ls "$WIN_BUILD/install/bin" | wc -l) files"
    phase_end
}

# A private prefix: no crash debugger (a crash would wait for the time-out), and the visual
# style's fonts answered by the closest ones installed: Noto Sans for Segoe UI, Noto Sans CJK SC
# for Microsoft YaHei, DejaVu Sans for the symbols Windows takes from Segoe UI Symbol.
PREFIX_SETTINGS=(
    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug|Debugger|false'
    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug|Auto|1'
    'HKCU\Software\Wine\Fonts\Replacements|Segoe UI|Noto Sans'
    'HKCU\Software\Wine\Fonts\Replacements|Microsoft YaHei|Noto Sans CJK SC'
    'HKCU\Software\Wine\Fonts\Replacements|Segoe UI Symbol|DejaVu Sans'
)
# Every Wine package installed, with its architecture and version, and the loader wine starts.
wine_installation() {
    dpkg-query -W -f '${Package}:${Architecture}=${Version} ${Status}\n' 'wine*' 'libwine*' 2>/dev/null |
        grep ' installed$' || true
    readlink -f "$(command -v wine)"
}
wine_prefix() {
    wine_env "$DEPS"
    local stamp key name value
    # The prefix is made again whenever its settings, this recipe or the Wine it was made with
    # change: a prefix made before the 32-bit Wine came runs nothing after it.
    stamp=$(printf '%s\n' "${PREFIX_SETTINGS[@]}" "$(declare -f wine_prefix)" "$(cat "$FONTCONFIG_FILE")" \
        "$(wine_installation)" | sha256sum | cut -c1-12)
    if [ "$(cat "$WINEPREFIX/.ready" 2>/dev/null)" != "$stamp" ]; then
        phase_start wine-prefix
        wineserver -k 2>/dev/null || true # a server left on the old prefix would serve the new one
        rm -rf "$WINEPREFIX"
        # Made without the test PATH: with 32-bit Wine beside, its 64-bit mingw DLLs spoil the
        # new prefix.
        WINEPATH= DISPLAY= wineboot -i >/dev/null 2>&1
        for setting in "${PREFIX_SETTINGS[@]}"; do
            IFS='|' read -r key name value <<<"$setting"
            WINEPATH= wine reg add "$key" /v "$name" /d "$value" /f >/dev/null 2>&1
        done
        wineserver -w
        wine cmd /c exit || { echo "verbs.sh: the new Wine prefix $WINEPREFIX runs no program" >&2; exit 1; }
        wineserver -w
        echo "$stamp" >"$WINEPREFIX/.ready"
        phase_end
    fi
}

# The known failures' names as one ctest regular expression, and their list with the reasons.
known_failures_regex() {
    sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$KNOWN_FAILURES" | awk 'NF { print $1 }' |
        sed 's/[].[*^$()+?{}|\\]/\\&/g; s/^/^/; s/$/$/' | paste -sd '|'
}

run_tests() {
    wine_prefix
    phase_start tests
    local excluded listed
    excluded=$(known_failures_regex)
    listed=$(grep -v '^[[:space:]]*\(#\|$\)' "$KNOWN_FAILURES" || true)
    echo "   $(printf '%s' "$listed" | grep -c .) tests not run, listed in ${KNOWN_FAILURES#"$SRC_DIR"/} with their reasons:"
    printf '%s\n' "$listed" | sed 's/^/     /'
    # One server for the whole run, up before the first test program lists its tests, and
    # Wine's desktop held from the start to the end (tests/windows/WineDesktopHolder.cpp). A
    # server that an interrupted run left up is ended first: a second one would not start.
    wineserver -k 2>/dev/null || true
    wineserver -p
    local ready=$WIN_BUILD/wine-desktop.ready
    rm -f "$ready"
    wine "$WIN_BUILD/tests/windows/wine-desktop-holder.exe" "$(winepath_of "$ready")" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 120); do
        [ -e "$ready" ] && break
        sleep 0.5
    done
    [ -e "$ready" ] || { echo "verbs.sh: no Wine desktop in $WINEPREFIX" >&2; exit 1; }
    local status=0
    (cd "$WIN_BUILD" && WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$(winepath_of "$WIN_BUILD/wine-fonts/fonts")" LANG=C.UTF-8 \
        ctest --output-on-failure --parallel "$TEST_JOBS" ${excluded:+-E "$excluded"} "$@") |
        tee "$WIN_BUILD/ctest.log" || status=$?
    wineserver -k || true
    # The whole suite only: a run of some tests (ctest -R …) leaves the figures as they were.
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$WIN_BUILD/ctest.log" || true)
    if [ $# -eq 0 ] && [ -n "$summary" ]; then
        figure tests.run "$(echo "$summary" | sed 's/.* out of //')"
        figure tests.failed "$(echo "$summary" | sed 's/.* passed, \([0-9]*\) tests\{0,1\} failed.*/\1/')"
        figure tests.listed "$(printf '%s' "$listed" | grep -c .)"
        figure tests.skipped "$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$WIN_BUILD/ctest.log" || true)"
        figure tests.seconds "$(phase_seconds)"
        figure tests.jobs "$TEST_JOBS"
    fi
    phase_end
    return $status
}

screenshots() {
    wine_prefix
    phase_start screenshots
    local out=$WIN_BUILD/screenshots
    rm -rf "$out"
    mkdir -p "$out"
    xvfb-run -a -s "-screen 0 1920x1080x24" wine "$WIN_BUILD/vardelo-screenshots.exe" "$(winepath_of "$out")"
    wineserver -k || true
    echo "   $(ls "$out" | wc -l) pictures in $out"
    figure screenshots.count "$(ls "$out" | wc -l)"
    figure screenshots.seconds "$(phase_seconds)"
    phase_end
}

package() {
    phase_start installer
    (cd "$WIN_BUILD" && cpack -G NSIS >"$WIN_BUILD/cpack.log" 2>&1) || { tail -n 40 "$WIN_BUILD/cpack.log" >&2; exit 1; }
    local installer
    installer=$(ls "$WIN_BUILD"/vardelo-*-win64.exe)
    echo "   $installer ($(du -h "$installer" | cut -f1))"
    figure installer.seconds "$(phase_seconds)"
    phase_end
    phase_start installer-check
    "$WIN_TOOLS/check-installer.sh" "$installer" "$WIN_BUILD/wine-installer"
    figure installer-check.seconds "$(phase_seconds)"
    phase_end
}

startup() {
    wine_prefix
    phase_start startup
    "$WIN_TOOLS/startup.sh" "$@"
    phase_end
}

main() {
    local verb=${1:-build}
    [ $# -gt 0 ] && shift
    # ./dev installed the Debian packages just before.
    if [ -n "${VARDELO_PACKAGES_SECONDS:-}" ]; then
        PHASES=$(printf '%-16s %5d s' packages "$VARDELO_PACKAGES_SECONDS")"
"
    fi
    local status=0
    case "$verb" in
    build) build ;;
    test) build; run_tests "$@" || status=$? ;;
    screenshots) build; screenshots ;;
    package) build; package ;;
    startup) build; startup "$@" ;;
    *) echo "verbs.sh: build|test|screenshots|package|startup" >&2; exit 2 ;;
    esac
    phase_summary
    exit $status
}

# Read whole before it runs, so that an edit of this file cannot reach a run under way.
main "$@"
