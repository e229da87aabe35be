#!/bin/bash
# Builds, once per key, what the Windows program links and loads, from Debian's own sources and
# for x86_64-w64-mingw32: Qt (qtbase, qtshadertools, qtmultimedia) with Qt's Chinese catalogue,
# SQLite, simdjson, GoogleTest and nlohmann json. Usage: deps.sh CACHE_DIR JOBS
# The result: CACHE_DIR/qt (Qt), CACHE_DIR/deps (the rest), CACHE_DIR/mingw-toolchain.cmake, and
# CACHE_DIR/.complete once all of it is there. Sources and build trees go to CACHE_DIR.work and are
# removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=$2
work=$cache.work
nice="nice -n 10"
step_log=""
log() { echo "   $1"; step_log=$work/$2.log; }
trap 'echo "deps.sh: failed; the end of $step_log:" >&2; tail -n 30 "$step_log" >&2' ERR

rm -rf "$cache" "$work"
mkdir -p "$cache/deps/include" "$cache/deps/lib" "$cache/deps/share/cmake" "$work/src"
cp "$here/mingw-toolchain.cmake" "$cache/"
toolchain=$cache/mingw-toolchain.cmake

# Debian's source packages need a deb-src entry for the machine's own suite.
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "${uri:-http://deb.debian.org/debian}" "$codename" "$codename" \
        >/etc/apt/sources.list.d/vardelo-deb-src.sources
    apt-get update -qq
fi

cd "$work/src"
log "sources: qt6-base qt6-shadertools qt6-multimedia sqlite3 simdjson, libwine-dev's wintab.h" sources
apt-get source -qq qt6-base qt6-shadertools qt6-multimedia sqlite3 simdjson >"$work/sources.log" 2>&1
apt-get download -qq libwine-dev >>"$work/sources.log" 2>&1
dpkg-deb -x libwine-dev_*.deb wine-dev
qtbase=$(ls -d "$work"/src/qt6-base-*/)
shadertools=$(ls -d "$work"/src/qt6-shadertools-*/)
multimedia=$(ls -d "$work"/src/qt6-multimedia-*/)
sqlite=$(ls -d "$work"/src/sqlite3-*/)
simdjson=$(ls -d "$work"/src/simdjson-*/)

# qtbase: Wine's wintab.h and pktdef.h in place of the missing bundled ones; with OpenGL off,
# "dynamic GL" is still on and the window code would use QOpenGLStaticContext. Its regular
# expressions keep their JIT stacks as qt-patches/ describes.
mkdir -p "$qtbase/src/3rdparty/wintab"
cat "$here/qt-patches/wintab-prelude.h" wine-dev/usr/include/wine/wine/windows/wintab.h \
    >"$qtbase/src/3rdparty/wintab/wintab.h"
cp wine-dev/usr/include/wine/wine/windows/pktdef.h "$qtbase/src/3rdparty/wintab/"
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$qtbase/src/plugins/platforms/windows/qwindowswindow.cpp"
patch -s -d "$qtbase" -p1 <"$here/qt-patches/qtbase-regex-jit-stack.patch"

log qtbase qtbase
$nice cmake -G Ninja -S "$qtbase" -B "$work/qtbase" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$cache/qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=ON -DFEATURE_icu=OFF \
    -DFEATURE_glib=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF >"$work/qtbase.log" 2>&1
$nice cmake --build "$work/qtbase" --parallel "$jobs" >>"$work/qtbase.log" 2>&1
cmake --install "$work/qtbase" >>"$work/qtbase.log" 2>&1

# qtshadertools before qtmultimedia, which compiles its shaders with it.
log qtshadertools qtshadertools
$nice "$cache/qt/bin/qt-cmake" -G Ninja -S "$shadertools" -B "$work/qtshadertools" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$work/qtshadertools.log" 2>&1
$nice cmake --build "$work/qtshadertools" --parallel "$jobs" >>"$work/qtshadertools.log" 2>&1
cmake --install "$work/qtshadertools" >>"$work/qtshadertools.log" 2>&1

# qtmultimedia with Media Foundation: its sources include Windows headers with capitals, and
# FindWMF asks for the libraries by capitalised names; mingw has both in lower case. Its byte
# stream for qrc: videos gets the checks qt-patches/ describes.
log qtmultimedia qtmultimedia
cased=$work/mingw-cased
mkdir -p "$cased"
for h in Dbt.h Functiondiscoverykeys_devpkey.h InitGuid.h Mferror.h Mfidl.h Mfreadwrite.h Wmcodecdsp.h; do
    ln -sf "/usr/x86_64-w64-mingw32/include/$(echo "$h" | tr A-Z a-z)" "$cased/$h"
done
ln -sf "$cache/qt/include/QtCore/qurl.h" "$cased/QUrl.h"
patch -s -d "$multimedia" -p1 <"$here/qt-patches/qtmultimedia-mfstream-gone-device.patch"
lib=/usr/x86_64-w64-mingw32/lib
$nice "$cache/qt/bin/qt-cmake" -G Ninja -S "$multimedia" -B "$work/qtmultimedia" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-isystem $cased" -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF \
    -DFEATURE_spatialaudio=OFF -DWMF_MF_LIBRARY=$lib/libmf.a -DWMF_MFPLAT_LIBRARY=$lib/libmfplat.a \
    -DWMF_MFCORE_LIBRARY=$lib/libmfcore.a -DWMF_MFUUID_LIBRARY=$lib/libmfuuid.a \
    -DWMF_PROPSYS_LIBRARY=$lib/libpropsys.a >"$work/qtmultimedia.log" 2>&1
$nice cmake --build "$work/qtmultimedia" --parallel "$jobs" >>"$work/qtmultimedia.log" 2>&1
cmake --install "$work/qtmultimedia" >>"$work/qtmultimedia.log" 2>&1

# Qt's own texts in Chinese (the catalogues are the same files on every system).
mkdir -p "$cache/qt/translations"
for m in qt qtbase qtmultimedia; do
    cp "/usr/share/qt6/translations/${m}_zh_CN.qm" "$cache/qt/translations/"
done

log sqlite sqlite/make
mkdir -p "$work/sqlite"
(cd "$work/sqlite" && "$sqlite/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
$nice x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o"
x86_64-w64-mingw32-ar rcs "$cache/deps/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
cp "$work/sqlite/sqlite3.h" "$work/sqlite/sqlite3ext.h" "$cache/deps/include/"

# simdjson from its one-file form, with a package file for find_package(simdjson).
log simdjson simdjson
mkdir -p "$work/simdjson" "$cache/deps/lib/cmake/simdjson"
$nice x86_64-w64-mingw32-g++-posix -O2 -std=c++17 -c "$simdjson/singleheader/simdjson.cpp" \
    -o "$work/simdjson/simdjson.o" >"$work/simdjson.log" 2>&1
x86_64-w64-mingw32-ar rcs "$cache/deps/lib/libsimdjson.a" "$work/simdjson/simdjson.o"
cp "$simdjson/singleheader/simdjson.h" "$cache/deps/include/"
simdjson_version=$(sed -n 's/^#define SIMDJSON_VERSION "\{0,1\}\([0-9.]*\)"\{0,1\}$/\1/p' \
    "$simdjson/singleheader/simdjson.h" | head -n 1)
cat >"$cache/deps/lib/cmake/simdjson/simdjson-config.cmake" <<'EOF_CONFIG'
get_filename_component(_simdjson_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET simdjson::simdjson)
    add_library(simdjson::simdjson STATIC IMPORTED)
    set_target_properties(simdjson::simdjson PROPERTIES
        IMPORTED_LOCATION "${_simdjson_prefix}/lib/libsimdjson.a"
        INTERFACE_INCLUDE_DIRECTORIES "${_simdjson_prefix}/include")
endif()
EOF_CONFIG
cat >"$cache/deps/lib/cmake/simdjson/simdjson-config-version.cmake" <<EOF_VERSION
set(PACKAGE_VERSION "$simdjson_version")
if(PACKAGE_FIND_VERSION_MAJOR AND NOT PACKAGE_FIND_VERSION_MAJOR STREQUAL "${simdjson_version%%.*}")
    set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
EOF_VERSION

log "googletest, nlohmann json" googletest
$nice cmake -G Ninja -S /usr/src/googletest -B "$work/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/deps" >"$work/googletest.log" 2>&1
$nice cmake --build "$work/googletest" --parallel "$jobs" >>"$work/googletest.log" 2>&1
cmake --install "$work/googletest" >>"$work/googletest.log" 2>&1
cp -r /usr/include/nlohmann "$cache/deps/include/"
cp -r /usr/share/cmake/nlohmann_json "$cache/deps/share/cmake/"

rm -rf "$work"
touch "$cache/.complete"
