#!/bin/sh
# Builds the Debian package from the build tree and checks what a user installs:
#   check-deb.sh <build-dir> <version>
# its file list, its control fields (libraries from dpkg-shlibdeps), the menu entry, the
# AppStream metadata, the icon sizes, that the stripped command-line binary runs, and lintian.
set -eu

BUILD_DIR=$1
VERSION=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file; do
    command -v "$tool" >/dev/null || { echo "check-deb: $tool is missing (./dev installs it)" >&2; exit 1; }
done

cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log" >&2; echo "check-deb: cpack failed" >&2; exit 1; }
ARCH=$(dpkg --print-architecture)
DEB="$WORK/out/vardelo_${VERSION}_$ARCH.deb"
[ -f "$DEB" ] || { ls "$WORK/out" >&2; echo "check-deb: $DEB was not made" >&2; exit 1; }

# Every regular file, nothing more and nothing less.
dpkg-deb -c "$DEB" >"$WORK/listing"
awk '$1 !~ /^d/ { print $6 }' "$WORK/listing" | sort >"$WORK/files"
sort >"$WORK/expected" <<LIST
./usr/bin/vardelo
./usr/bin/vardelo-cli
./usr/share/applications/com.local.vardelo.desktop
./usr/share/doc/vardelo/changelog.gz
./usr/share/doc/vardelo/copyright
./usr/share/icons/hicolor/16x16/apps/com.local.vardelo.png
./usr/share/icons/hicolor/24x24/apps/com.local.vardelo.png
./usr/share/icons/hicolor/32x32/apps/com.local.vardelo.png
./usr/share/icons/hicolor/48x48/apps/com.local.vardelo.png
./usr/share/icons/hicolor/64x64/apps/com.local.vardelo.png
./usr/share/icons/hicolor/256x256/apps/com.local.vardelo.png
./usr/share/man/man1/vardelo-cli.1.gz
./usr/share/man/man1/vardelo.1.gz
./usr/share/metainfo/com.local.vardelo.metainfo.xml
LIST
diff -u "$WORK/expected" "$WORK/files" || fail "file list differs from the expected one (- expected, + packaged)"
for program in vardelo vardelo-cli; do
    grep -q "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" "$WORK/listing" ||
        fail "usr/bin/$program is not an executable owned by root"
done

field() { dpkg-deb -f "$DEB" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package vardelo
expect_field Version "$VERSION"
expect_field Architecture "$ARCH"
expect_field Section utils
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Computed from the binaries: the Qt modules, SQLite and simdjson they link, with versions.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6 libsqlite3-0 libsimdjson14; do
    field Depends | tr ',' '\n' | grep -q "^ *$lib (>= [0-9]" ||
        fail "Depends has no versioned $lib: $(field Depends)"
done
# Loaded at run time, not linked: the welcome video's GStreamer elements, a CJK font and the
# face of the signs.
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav fonts-noto-cjk fonts-dejavu-core; do
    field Depends | grep -q "$package" || fail "Depends lacks $package"
done

ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
DESKTOP="$ROOT/usr/share/applications/com.local.vardelo.desktop"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate rejects the menu entry"
for line in 'Name=青岚大乐透助手' 'Exec=vardelo' 'Icon=com.local.vardelo' 'Terminal=false'; do
    grep -qx "$line" "$DESKTOP" || fail "the menu entry lacks the line $line"
done
grep -Eq '^Categories=(.*;)?Utility;' "$DESKTOP" || fail "the menu entry is not in the Utility category"
METAINFO="$ROOT/usr/share/metainfo/com.local.vardelo.metainfo.xml"
appstreamcli validate --no-net "$METAINFO" >"$WORK/appstream.log" 2>&1 ||
    { cat "$WORK/appstream.log" >&2; fail "appstreamcli rejects the metadata"; }
grep -q "<release version=\"$VERSION\"" "$METAINFO" || fail "the metadata does not name version $VERSION"
grep -q '<launchable type="desktop-id">com.local.vardelo.desktop</launchable>' "$METAINFO" ||
    fail "the metadata does not launch the menu entry"
for side in 16 24 32 48 64 256; do
    file "$ROOT/usr/share/icons/hicolor/${side}x$side/apps/com.local.vardelo.png" |
        grep -q "PNG image data, $side x $side," || fail "the ${side}x$side icon is not a $side px PNG"
done

# The stripped binary still runs: without a command it prints its usage and exits with 2.
status=0
"$ROOT/usr/bin/vardelo-cli" >/dev/null 2>"$WORK/usage" || status=$?
[ "$status" -eq 2 ] && grep -q '^usage: vardelo-cli' "$WORK/usage" ||
    fail "the packaged vardelo-cli does not print its usage (status $status)"

status=0
lintian --fail-on error --display-info "$DEB" >"$WORK/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$WORK/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors (status $status)"

if [ "$failures" -gt 0 ]; then
    echo "check-deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check-deb: $(basename "$DEB") passed"
