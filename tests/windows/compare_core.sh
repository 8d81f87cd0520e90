#!/usr/bin/env bash
# Builds the ledger driver natively and for Windows (mingw-w64), runs both on every data file
# and day below (the Windows one under Wine) and compares what they print and save, byte for
# byte. Prints each difference and exits 1 when there is one.
#   tests/windows/compare_core.sh [build folder, default build]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "${1:-$source_dir/build}" && cd "${1:-$source_dir/build}" && pwd)/windows-core
here=$source_dir/tests/windows

# Year turns, leap days, first and last days of months, and the last day the ledger reads.
days=(12/31/2024 01/01/2025 02/29/2024 03/01/2024 02/28/2025 12/13/2026 02/28/2100 12/31/9999)
files=("$source_dir/examples/subs.msd" "$source_dir"/tests/fuzz/corpus/* "$here"/*.msd)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build/native" "${launcher[@]}" >/dev/null
cmake --build "$build/native" -j2 --target vantrell_ledger_driver >/dev/null
cmake -S "$here" -B "$build/mingw" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/MingwW64.cmake" "${launcher[@]}" >/dev/null
cmake --build "$build/mingw" -j2 --target vantrell_ledger_driver >/dev/null

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# A prefix of its own, no display, no offer to install Mono or Gecko; file names and the
# command line pass between Linux and Wine as UTF-8.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
# One server for every run: left to stop on its own between runs, it can go just as the next
# run connects ("recvmsg: Connection reset by peer"). One left on this prefix by a run that
# was cut short is replaced.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
rm -rf "$build/out"
mkdir -p "$build/out/native" "$build/out/windows"

runs=0
failures=0
for file in "${files[@]}"; do
    name=$(basename "$file")
    for day in "${days[@]}"; do
        case=${name}@${day//\//-}
        native_status=0
        windows_status=0
        "$build/native/vantrell_ledger_driver" "$file" "$day" "$build/out/native/$case.saved" \
            >"$build/out/native/$case.txt" 2>"$build/out/native/$case.err" || native_status=$?
        "$wine" "$build/mingw/vantrell_ledger_driver.exe" "$file" "$day" "$build/out/windows/$case.saved" \
            >"$build/out/windows/$case.txt" 2>"$build/out/windows/$case.err" || windows_status=$?
        runs=$((runs + 1))
        problems=()
        [ "$native_status" = 0 ] || problems+=("native run exited $native_status")
        [ "$windows_status" = 0 ] || problems+=("Windows run exited $windows_status")
        cmp -s "$build/out/native/$case.txt" "$build/out/windows/$case.txt" || problems+=("reports differ")
        cmp -s "$build/out/native/$case.saved" "$build/out/windows/$case.saved" || problems+=("saved files differ")
        if [ ${#problems[@]} -gt 0 ]; then
            failures=$((failures + 1))
            echo "FAIL $name on $day: $(IFS=,; echo "${problems[*]}")"
            diff -u --text --label "native" --label "windows" \
                "$build/out/native/$case.txt" "$build/out/windows/$case.txt" | head -40 || true
            head -5 "$build/out/native/$case.err" "$build/out/windows/$case.err"
        fi
    done
done

echo "$runs runs of ${#files[@]} files on ${#days[@]} days, $failures differing"
[ "$failures" = 0 ]
