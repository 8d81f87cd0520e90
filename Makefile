# make run [FILE=examples/subs.msd]   build and start the program
# make test                          build and run every test headless
# make bench                         build and run the benchmarks
# make package                       build the Debian package
# make test-sanitize                 run every test under address and undefined-behaviour checks
# make fuzz [SECONDS=60]             fuzz the ledger with libFuzzer (clang)
# make test-windows-core             build the ledger for Windows (mingw-w64), run it under Wine and
#                                    compare what it works out with the Linux build

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FILE ?=

# Qt Charts' CMake files look for Qt OpenGL's, which qt6-charts-dev does not bring; the tests
# write every file under German and Turkish locales too, which locales-all brings; the package
# test reads the window's class with xprop, which x11-utils brings.
DEBIAN_PACKAGES = build-essential cmake pkg-config \
	qt6-base-dev qt6-pdf-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-image-formats-plugins libgl-dev \
	libxlsxwriter-dev qpdf libbenchmark-dev \
	python3 python3-openpyxl poppler-utils xvfb xauth fonts-dejavu-core fonts-liberation2 dpkg-dev file \
	python3-markdown lintian man-db xdg-utils shared-mime-info libfile-mimeinfo-perl desktop-file-utils \
	appstream libical-dev python3-icalendar dbus-bin dbus-daemon libcsv-dev libreoffice-calc-nogui \
	locales-all ccache mold x11-utils

# The ledger cross-built for Windows and run under Wine; no Qt.
WINDOWS_CORE_PACKAGES = cmake g++ g++-mingw-w64-x86-64-posix wine64 ccache

# A compiler cache shared by every build folder and every clone on this machine: paths under
# the checkout are hashed relative to it, and the build folder's own path is left out of the
# hash, so a fresh clone reuses what the checkout built.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
CACHED = -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Installs those of the packages given that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -q && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

SECONDS ?= 60

.PHONY: deps windows-core-deps configure build run test test-sanitize test-windows-core bench fuzz package clean

deps:
	$(call install_missing,$(DEBIAN_PACKAGES))

windows-core-deps:
	$(call install_missing,$(WINDOWS_CORE_PACKAGES))

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CACHED)

configure: $(BUILD)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found. Start it from a desktop session, or without one:"; \
		echo "  xvfb-run -a $(BUILD)/vantrell-subscriptions $(FILE)"; \
		exit 1; \
	fi
	$(BUILD)/vantrell-subscriptions $(FILE)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Its own folder, -O1 so the suite stays quick, the debug information beside the objects so
# links stay quick; the first report of either checker fails the test.
# Tests whose checks run in another program (LibreOffice, Python, poppler, cpack) are left out:
# the checkers cannot see into them, and make test runs them.
SANITIZE_BUILD = sanitize-build
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(CACHED) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -gsplit-dwarf" \
		-DVANTRELL_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/leaks.supp:print_suppressions=0 \
		ctest --output-on-failure -j$(JOBS) --label-exclude 'external|packaging'

# Builds in $(BUILD)/windows-core, with a Wine prefix of its own there.
test-windows-core: windows-core-deps
	tests/windows/compare_core.sh $(BUILD)

bench: deps
	cmake -S . -B bench-build $(CACHED) -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BENCHMARKS=ON -DBUILD_TESTING=OFF
	cmake --build bench-build -j$(JOBS) --target vantrell_bench
	bench-build/bench/vantrell_bench

# Runs the ledger's fuzz target for SECONDS; new inputs it finds are added to the corpus.
fuzz: deps
	@command -v clang++ >/dev/null || $(SUDO) apt-get install -y --no-install-recommends clang
	CC=clang CXX=clang++ cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_FUZZ=ON
	cmake --build fuzz-build -j$(JOBS) --target vantrell_fuzz_ledger
	fuzz-build/tests/fuzz/vantrell_fuzz_ledger -max_total_time=$(SECONDS) -max_len=65536 tests/fuzz/corpus

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) bench-build fuzz-build $(SANITIZE_BUILD)
