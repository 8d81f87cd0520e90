#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, unpacks it there (nothing is installed
# on this machine) and checks what a user would get: the program and the libraries and
# plug-ins it needs, its hardening, the menu entry, the icons, the software-centre
# description, the data files' type, the manual page, the user guide, the copyright file
# and the changelog; and that lintian finds no error and no warning in it.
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
check "depends on the Qt D-Bus library (reminders)" grep -q 'libqt6dbus6' <<<"$(field Depends)"
check "depends on libcsv (CSV import)" grep -q 'libcsv3' <<<"$(field Depends)"
check "depends on the Qt Charts library (spending)" grep -q 'libqt6charts6' <<<"$(field Depends)"
# Plug-ins are loaded at run time, so dpkg-shlibdeps cannot find them.
check "depends on the Qt platform plug-ins" grep -qE '(^|, )qt6-qpa-plugins\b' <<<"$(field Depends)"
check "depends on the SVG plug-ins" grep -qE '(^|, )libqt6svg6\b' <<<"$(field Depends)"

app=$root/usr/bin/vantrell-subscriptions
check "program installed" test -x "$app"
# The exports, printing and the spending window: a module the program loads on first use,
# from the folder it looks in.
modules=("$root"/usr/lib/*/vantrell-subscriptions/vantrell-subscriptions-features.so)
module=${modules[0]}
check "exports' module installed where the program looks" test -f "$module"
check "exports' module is not executable" test ! -x "$module"
# The path is a UTF-16 literal.
check "program looks for the module there" \
    grep -qF "../lib/$(basename "$(dirname "$(dirname "$module")")")/vantrell-subscriptions" <(strings -e l "$app")
check "the program itself does not load Qt PDF or Qt Charts" bash -c "! ldd '$app' | grep -E 'libQt6(Pdf|Charts)'"

# Hardening: position-independent, full RELRO (read-only relocations, bound at start), and
# stripped down to what runs; for the program and its module alike.
for elf in "$app" "$module"; do
    name=$(basename "$elf")
    check "$name: every library found" bash -c "! ldd '$elf' | grep 'not found'"
    readelf -h -l -d -S -W "$elf" >"$scratch/readelf.txt" 2>&1 || true
    check "$name is position-independent" grep -qE 'Type:[[:space:]]+DYN' "$scratch/readelf.txt"
    check "$name has a GNU_RELRO segment" grep -qw GNU_RELRO "$scratch/readelf.txt"
    check "$name binds every symbol at start (BIND_NOW)" \
        grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' "$scratch/readelf.txt"
    check "$name uses the stack protector" grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$elf")"
    check "$name carries no debugging information" bash -c "! grep -qE ' \.(debug_[a-z]+|symtab) ' '$scratch/readelf.txt'"
    check "$name carries no compiler signature (.comment)" bash -c "! grep -qE ' \.comment ' '$scratch/readelf.txt'"
done

desktop=$root/usr/share/applications/com.vantrellsoftware.Subscriptions.desktop
check "menu entry installed" test -f "$desktop"
check "menu entry starts the program" grep -qx 'Exec=vantrell-subscriptions %f' "$desktop"
check "menu entry names the icon" grep -qx 'Icon=vantrell-subscriptions' "$desktop"
check "menu entry opens data files" grep -qx 'MimeType=application/x-vantrell-subscriptions;' "$desktop"
# Docks and task bars match the window to the menu entry: on X11 by StartupWMClass, the class
# part of the window's WM_CLASS; on Wayland by the application id, the entry's file name,
# which the program gives Qt (a UTF-16 literal in it, ending a run of such characters).
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
check "menu entry names the window's class" test -n "$startup_class"
check "program names its menu entry (Wayland's application id)" \
    grep -qE "$(basename "$desktop" .desktop | sed 's/\./\\./g')\$" <(strings -e l "$app")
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
check "software-centre description names the file type" \
    grep -q '<mediatype>application/x-vantrell-subscriptions</mediatype>' "$metainfo"
if command -v appstreamcli >/dev/null; then
    check "software-centre description valid" appstreamcli validate --no-net "$metainfo"
fi

# The data files' type: its definition for shared-mime-info and its icon.
mime_type=application/x-vantrell-subscriptions
mime_xml=$root/usr/share/mime/packages/vantrell-subscriptions.xml
check "file type installed" test -f "$mime_xml"
check "file type named" grep -q "<mime-type type=\"$mime_type\">" "$mime_xml"
check "file type declares *.msd" grep -q '<glob pattern="\*\.msd"/>' "$mime_xml"
check "file type described" grep -q '<comment>Vantrell Subscriptions data</comment>' "$mime_xml"
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-vantrell-subscriptions.png
    check "file type icon ${size}x${size}" grep -q "PNG image data, $size x $size" <<<"$(file "$icon")"
done
check "file type scalable icon" grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/mimetypes/application-x-vantrell-subscriptions.svg"

# With the desktop's own tools: a data file is of that type, and the menu entry opens it.
# Everything goes into a scratch home, so nothing on this machine changes.
if command -v xdg-mime >/dev/null && command -v update-mime-database >/dev/null && command -v mimetype >/dev/null; then
    xdg=$scratch/xdg
    mkdir -p "$xdg/home" "$xdg/config" "$xdg/data/mime/packages" "$xdg/data/applications" "$xdg/empty"
    cp "$mime_xml" "$xdg/data/mime/packages/" || true
    cp "$desktop" "$xdg/data/applications/" || true
    printf 'Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t11/18/2026\t12/18/2026\tNo\n' >"$scratch/some.msd"
    in_scratch_desktop() { # command...: run with only the scratch folders, outside any desktop
        env -i PATH="$PATH" HOME="$xdg/home" XDG_CONFIG_HOME="$xdg/config" XDG_CONFIG_DIRS="$xdg/empty" \
            XDG_DATA_HOME="$xdg/data" XDG_DATA_DIRS="$xdg/empty:/usr/share" "$@"
    }
    silently() { # command...: succeeds when the command does and says nothing (these tools
                 # report a file they cannot read but still exit with 0)
        local said
        said=$("$@" 2>&1) && [ -z "$said" ] || { echo "$said"; return 1; }
    }
    check "file type accepted by update-mime-database" \
        silently in_scratch_desktop update-mime-database "$xdg/data/mime"
    if command -v update-desktop-database >/dev/null; then
        check "menu entry accepted by update-desktop-database" \
            silently in_scratch_desktop update-desktop-database "$xdg/data/applications"
    fi
    check "xdg-mime names the type of a .msd file" \
        test "$(in_scratch_desktop xdg-mime query filetype "$scratch/some.msd")" = "$mime_type"
    check "xdg-mime names the menu entry as the type's program" \
        test "$(in_scratch_desktop xdg-mime query default "$mime_type")" = com.vantrellsoftware.Subscriptions.desktop
else
    echo "skipped: xdg-mime checks (need xdg-mime, update-mime-database and mimetype: make deps)"
fi

# The manual page: compressed as Debian wants, with its sections.
manpage=$root/usr/share/man/man1/vantrell-subscriptions.1.gz
check "manual page installed" test -f "$manpage"
check "manual page compressed" gzip -t "$manpage"
check "manual page compressed without name or time" bash -c "! file '$manpage' | grep -qE 'was \"|last modified'"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS' 'SEE ALSO'; do
    check "manual page has $section" grep -qx "\.SH \"\?$section\"\?" <<<"$(zcat "$manpage")"
done
if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" >"$scratch/man.txt" 2>"$scratch/man-warnings.txt" || true
    check "manual page renders without warnings" bash -c "cat '$scratch/man-warnings.txt'; ! [ -s '$scratch/man-warnings.txt' ]"
    check "manual page shows the synopsis" \
        grep -qxE ' +vantrell-subscriptions \[--help\] \[--version\] \[file\]' "$scratch/man.txt"
    check "manual page explains -h, --help" grep -qxE ' +-h, --help' "$scratch/man.txt"
    check "manual page explains -v, --version" grep -qxE ' +-v, --version' "$scratch/man.txt"
    check "manual page shows the reminder's command line" \
        grep -qxE ' +vantrell-subscriptions --remind \[--days N\] file' "$scratch/man.txt"
    check "manual page explains --remind" grep -qxE ' +--remind' "$scratch/man.txt"
    check "manual page explains --days N" grep -qxE ' +--days N' "$scratch/man.txt"
    check "manual page explains exit status 1" grep -qE '^ +1 +--remind +could +not +read +its +file' "$scratch/man.txt"
    check "manual page explains exit status 2" grep -qE '^ +2 +An unknown option' "$scratch/man.txt"
    check "manual page explains PrinterSetup.txt" grep -qxE ' +PrinterSetup.txt' "$scratch/man.txt"
else
    echo "skipped: manual page rendering (needs man: make deps)"
fi

# What the page says of the command line holds for the packaged program.
answer() { # expected exit code, option...: runs the program; what it printed is in answer.txt
    local expected=$1; shift
    local code=0
    QT_QPA_PLATFORM=offscreen timeout 10 "$app" "$@" >"$scratch/answer.txt" 2>&1 || code=$?
    [ $code -eq "$expected" ] || { cat "$scratch/answer.txt"; echo "exit code $code, expected $expected"; return 1; }
}
check "program answers --version" answer 0 --version
check "program names its version" grep -q '3\.0\.2' "$scratch/answer.txt"
# Qt's X11 plug-in takes the window's class from the application's name, the one --version
# prints before the version.
check "menu entry's window class is the program's name" \
    test "$startup_class" = "$(sed -E 's/ [^ ]+$//' "$scratch/answer.txt")"
check "program answers -v" answer 0 -v
check "program answers --help" answer 0 --help
check "program's help names --version" grep -q -- '--version' "$scratch/answer.txt"
check "program answers -h" answer 0 -h
# Every option the help lists (its lines that start with one) is explained on the manual page.
help_options=$(grep -E '^ +-' "$scratch/answer.txt" | sed -E 's/^ +//; s/  .*//' | grep -oE -- '--?[[:alnum:]][[:alnum:]-]*' || true)
check "program's help lists its options" test -n "$help_options"
if [ -s "$scratch/man.txt" ]; then
    for option in $help_options; do
        check "manual page names $option" grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" "$scratch/man.txt"
    done
fi
check "program's help names --remind and --days" grep -q -- '--remind.*--days' <<<"$(tr '\n' ' ' <"$scratch/answer.txt")"
check "program ends with 2 on an unknown option" answer 2 --no-such-option
check "program ends with 1 when --remind cannot read its file" answer 1 --remind "$scratch/no-such-file.msd"
check "program names the file it cannot read" grep -q "^Error reading file: $scratch/no-such-file.msd: " "$scratch/answer.txt"

# The page's words, whatever lines it breaks them over.
page_says() { # text: the rendered page has it
    tr -s ' \n' '  ' <"$scratch/man.txt" | sed 's/‐ //g' | grep -qF -- "$1"
}
# Without a display: one sentence, exit status 1, as the page says.
no_display() {
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$app" >"$scratch/answer.txt" 2>&1 || code=$?
    [ $code -eq 1 ] || { cat "$scratch/answer.txt"; echo "exit code $code, expected 1"; return 1; }
}
check "program ends with 1 without a display" no_display
check "program says it has no display, in one line" test "$(wc -l <"$scratch/answer.txt")" -eq 1
if [ -s "$scratch/man.txt" ]; then
    check "manual page quotes the no-display message" page_says "$(cat "$scratch/answer.txt")"
    # Every file the program or its module names is on the page.
    for name in told-payments.txt told-payments.lock vantrell-subscriptions-reminder.desktop PrinterSetup.txt; do
        check "program uses $name" grep -qF "$name" <(strings -e l "$app" "$module")
        check "manual page names $name" page_says "$name"
    done
    # The settings file is where Qt puts it for the program's names: found by running it.
    mkdir -p "$scratch/settings/config" "$scratch/settings/state"
    printf 'Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t11/18/2026\t12/18/2026\tNo\n' >"$scratch/settings/subs.msd"
    XDG_CONFIG_HOME=$scratch/settings/config XDG_STATE_HOME=$scratch/settings/state QT_QPA_PLATFORM=offscreen \
        timeout 5 "$app" "$scratch/settings/subs.msd" >/dev/null 2>&1 || true
    settings=$(cd "$scratch/settings/config" && find . -name '*.conf' | sed 's|^\./||')
    check "program writes one settings file" test "$(wc -l <<<"$settings")" -eq 1 -a -n "$settings"
    check "manual page names the settings file ($settings)" page_says "~/.config/$settings"
fi

# The window itself, on a virtual X display: its WM_CLASS, as xprop reads it from the window the
# program shows (mapped, and of its process).
window_class() { # program: prints the class part of its window's WM_CLASS
    local program=$1
    HOME=$scratch/xhome XDG_CONFIG_HOME=$scratch/xhome/config XDG_STATE_HOME=$scratch/xhome/state \
        QT_QPA_PLATFORM=xcb xvfb-run -a bash -c '
        timeout 30 "$1" & started=$!
        for _ in $(seq 100); do
            for id in $(xwininfo -root -children | sed -nE "s/^ +(0x[0-9a-f]+) .*/\1/p"); do
                # timeout runs the program as its child.
                pid=$(xprop -id "$id" _NET_WM_PID | sed -nE "s/.* = //p")
                if [ -n "$pid" ] && [ "$(ps -o ppid= -p "$pid" | tr -d " ")" = "$started" ] &&
                    xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
                    xprop -id "$id" WM_CLASS | sed -nE "s/.*= \"[^\"]*\", \"([^\"]*)\"$/\1/p"
                    kill "$started"
                    exit 0
                fi
            done
            sleep 0.2
        done
        kill "$started"
        exit 1' window_class "$program"
}
if command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
    mkdir -p "$scratch/xhome"
    shown_class=$(window_class "$app" 2>/dev/null || true)
    check "program's window shown on X11" test -n "$shown_class"
    check "window's class (WM_CLASS) is the menu entry's StartupWMClass" test "$shown_class" = "$startup_class"
else
    echo "skipped: the window's class on X11 (needs xvfb-run, and xprop and xwininfo from x11-utils)"
fi

# The copyright file, machine-readable, and the changelog of this version by the maintainer.
doc=$root/usr/share/doc/vantrell-subscriptions
check "copyright file installed" test -f "$doc/copyright"
check "copyright file machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
check "copyright file covers every file" grep -qx 'Files: \*' "$doc/copyright"
# A native package (no Debian revision in its version) names it changelog.gz (policy 12.7).
changelog=$doc/changelog.gz
check "changelog installed" test -f "$changelog"
check "changelog compressed" gzip -t "$changelog"
zcat "$changelog" >"$scratch/changelog" 2>/dev/null || true
changes() { dpkg-parsechangelog -l "$scratch/changelog" -S "$1"; }
check "changelog names the package" test "$(changes Source)" = "$(field Package)"
check "changelog's latest entry is this version" test "$(changes Version)" = "$(field Version)"
check "changelog's latest entry by the maintainer" test "$(changes Maintainer)" = "$(field Maintainer)"
check "changelog's date in RFC 2822 form" \
    grep -qE '^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4}$' \
    <<<"$(changes Date)"
check "changelog's weekday matches its date" \
    test "$(changes Date | cut -c1-3)" = "$(LC_ALL=C date -u -d "$(changes Date)" +%a 2>/dev/null)"

# The user guide: the README as a page, every picture it shows beside it, and the place the
# program is told about is where the package puts it.
guide=$doc/guide/index.html
check "user guide installed" test -f "$guide"
check "user guide is the README" grep -q '<h1>Vantrell Subscriptions</h1>' "$guide"
pictures=$(grep -o '<img [^>]*src="[^"]*"' "$guide" 2>/dev/null | sed 's/.*src="//; s/"$//' || true)
check "user guide shows pictures" test -n "$pictures"
for picture in $pictures; do
    check "user guide picture $picture" grep -q 'PNG image data' <<<"$(file "$doc/guide/$picture")"
done
docbase=$root/usr/share/doc-base/vantrell-subscriptions
check "user guide registered with doc-base" grep -qx 'Index: /usr/share/doc/vantrell-subscriptions/guide/index.html' "$docbase"
header=$build/resources/guide/UserGuideLocation.h
check "program told where the guide is installed" \
    grep -qF 'InstalledGuide = "/usr/share/doc/vantrell-subscriptions/guide/index.html";' "$header"
check "program told where the guide is in the build tree" \
    grep -qF "BuildTreeGuide = \"$build/resources/guide/index.html\";" "$header"
check "guide built in the build tree" test -f "$build/resources/guide/index.html"

# lintian, Debian's package checker: no error (E:) and no warning (W:). Its whole report
# is shown either way.
if command -v lintian >/dev/null; then
    set +e
    lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" >"$scratch/lintian.txt" 2>&1
    lintian_code=$?
    set -e
    echo "--- lintian:"
    cat "$scratch/lintian.txt"
    echo "---"
    # Exit code 1 is lintian's own failure; 2 means it found an error or a warning.
    check "lintian ran" test $lintian_code -ne 1
    check "lintian reports no error or warning" \
        bash -c "[ $lintian_code -eq 0 ] && ! grep -E '^[EW]: ' '$scratch/lintian.txt'"
else
    fail "lintian is not installed (make deps installs it)"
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
