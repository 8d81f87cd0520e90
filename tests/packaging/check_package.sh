#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, unpacks it there (nothing is installed
# on this machine) and checks what a user would get: the program and the libraries it
# needs, the menu entry, the icons and the software-centre description.
#   usage: check_package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0

pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # description, command...
    local what=$1; shift
    if "$@" >"$scratch/out.txt" 2>&1; then pass "$what"; else fail "$what"; cat "$scratch/out.txt"; fi
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.txt" 2>&1; then
    cat "$scratch/cpack.txt"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one package, got: ${debs[*]}"; exit 1; }
deb=${debs[0]}
dpkg-deb -x "$deb" "$root"

field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = vantrell-subscriptions
check "package version" test "$(field Version)" = 3.0.2
check "maintainer" grep -q '^Vantrell Software <.*@.*>$' <<<"$(field Maintainer)"
check "depends on the Qt widgets library" grep -q 'libqt6widgets6' <<<"$(field Depends)"

app=$root/usr/bin/vantrell-subscriptions
check "program installed" test -x "$app"
check "every library found" bash -c "! ldd '$app' | grep 'not found'"

desktop=$root/usr/share/applications/com.vantrellsoftware.Subscriptions.desktop
check "menu entry installed" test -f "$desktop"
check "menu entry starts the program" grep -qx 'Exec=vantrell-subscriptions %f' "$desktop"
check "menu entry names the icon" grep -qx 'Icon=vantrell-subscriptions' "$desktop"
if command -v desktop-file-validate >/dev/null; then
    check "menu entry valid" desktop-file-validate "$desktop"
fi

for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/vantrell-subscriptions.png
    check "icon ${size}x${size}" grep -q "PNG image data, $size x $size" <<<"$(file "$icon")"
done
check "scalable icon" grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/vantrell-subscriptions.svg"

metainfo=$root/usr/share/metainfo/com.vantrellsoftware.Subscriptions.metainfo.xml
check "software-centre description" grep -q '<release version="3.0.2" date=' "$metainfo"
if command -v appstreamcli >/dev/null; then
    check "software-centre description valid" appstreamcli validate --no-net "$metainfo"
fi

# The program runs until its window is closed, so still running after a few seconds
# counts as started; a crash or a missing piece ends it sooner with another code.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$app" >"$scratch/run.txt" 2>&1
code=$?
set -e
if [ $code -eq 0 ] || [ $code -eq 124 ]; then
    pass "program starts"
else
    fail "program starts (exit code $code)"
    cat "$scratch/run.txt"
fi

echo "$failures failed"
[ $failures -eq 0 ]
