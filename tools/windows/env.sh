# Shared by the Windows verbs (sourced): where things are, the dependency cache's key, the phase
# clock and the Wine environment.

WIN_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SRC_DIR=$(cd "$WIN_TOOLS/../.." && pwd)
WIN_BUILD=${WINDOWS_BUILD_DIR:-$SRC_DIR/build-windows}
JOBS=${JOBS:-$(nproc)}
# Building Qt is the long part; JOBS limits it as it limits the rest.
QT_JOBS=$JOBS
# Under Wine more tests at once than this make the slow ones miss their time-outs.
WINE_TEST_JOBS_CAP=4

# The cache lies outside the work tree, one folder per key: the versions of every Debian package
# that goes into it and the recipe itself, so another clone or a second run reuses it and any
# change to either builds a new one.
cache_key() {
    local versions recipe
    versions=$(dpkg-query -W -f '${Package}=${Version}\n' qt6-base-dev qt6-shadertools-dev \
        qt6-multimedia-dev qt6-translations-l10n libsqlite3-dev libsimdjson-dev googletest nlohmann-json3-dev \
        g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
    recipe=$(cat "$WIN_TOOLS/deps.sh" "$WIN_TOOLS/mingw-toolchain.cmake" "$WIN_TOOLS"/qt-patches/*)
    printf 'qt-%s-%s\n' "$(dpkg-query -W -f '${Version}' qt6-base-dev | sed 's/[+~-].*//')" \
        "$(printf '%s\n%s\n' "$versions" "$recipe" | sha256sum | cut -c1-12)"
}
CACHE_ROOT=${VARDELO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vardelo-windows}

# Each phase prints its time; the verb ends with the list of them.
PHASES=""
phase_start() {
    PHASE_NAME=$1
    PHASE_T0=$(date +%s)
    echo "== $PHASE_NAME"
}
phase_end() {
    local t=$(($(date +%s) - PHASE_T0))
    echo "== $PHASE_NAME: ${t} s"
    PHASES="$PHASES$(printf '%-16s %5d s' "$PHASE_NAME" "$t")
"
}
phase_summary() {
    echo "== phase times"
    printf '%s' "$PHASES"
}

# What the verbs measured, one "name value" a line, the latest of each name: the source of the
# figures in the README (tools/windows/docs-figures.sh).
FIGURES=$WIN_BUILD/figures.txt
figure() {
    mkdir -p "$WIN_BUILD"
    { grep -v "^$1 " "$FIGURES" 2>/dev/null || true; echo "$1 $2"; } >"$FIGURES.new"
    mv "$FIGURES.new" "$FIGURES"
}
phase_seconds() { echo $(($(date +%s) - PHASE_T0)); }

MINGW_RUNTIME_DIRS="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)") /usr/x86_64-w64-mingw32/lib"

# A private Wine prefix in the build folder, never the user's ~/.wine. Wine hands no QT_* variable
# to the program: set them as WINEQT_* and the runner maps them (see wine_env).
wine_env() {
    local deps=$1
    export WINEPREFIX=$WIN_BUILD/wine
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
    local path="" dir
    for dir in "$deps/qt/bin" $MINGW_RUNTIME_DIRS; do
        path="$path;$(winepath_of "$dir")"
    done
    export WINEPATH=${path#;}
    wine_fonts "$WIN_BUILD/wine-fonts"
}
# The fonts a Windows program sees here: Wine takes them from fontconfig, and reading every font
# of the system makes each new prefix's first start take minutes. These stand in for the visual
# style's: Noto Sans for Segoe UI, Noto Sans CJK SC for Microsoft YaHei, DejaVu Sans for the
# symbols. Qt's offscreen platform on Windows reads the same folder (QT_QPA_FONTDIR).
wine_fonts() {
    local dir=$1
    mkdir -p "$dir/fonts"
    ln -sf /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \
        /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf \
        /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dir/fonts/"
    printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
        "$dir/fonts" "$dir/fontconfig-cache" >"$dir/fonts.conf"
    export FONTCONFIG_FILE=$dir/fonts.conf
}
winepath_of() {
    printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"
}
