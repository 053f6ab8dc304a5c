# Front door over CMake: each target first installs whatever Debian packages
# are missing (as root, through apt-get), then configures and builds.

BUILD_DIR ?= build
SANITIZED_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
WINDOWS_DIR ?= build-windows
WEB_DIR ?= build-web
RELEASE_DIR ?= build-release
WEB_BENCH_DIR ?= build-release-web
WINDOWS_BENCH_DIR ?= build-windows-bench
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOAK_EVENTS ?= 10000000
SOAK_SECONDS ?= 60
# Another build's release tree, whose game make bench plays beside this one.
BENCH_AGAINST ?=
# Another build's mingw tree made with KRIBLO_BENCH=ON, whose Windows game
# make bench-windows plays beside this one under Wine.
BENCH_AGAINST_WINDOWS ?=
# Only the tests whose names match this regular expression, if it is given.
TESTS ?=
# How many cores make test-busy keeps busy beside the tests.
BUSY_PROCESSES ?= 2

# Halt on the first report of either sanitizer, in every program the tests start.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan.supp:print_suppressions=0

# To build and play.
BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev libxcb1-dev fonts-dejavu-core \
	librsvg2-bin
# To build the Debian package.
PACKAGE_PACKAGES := dpkg-dev file
# To play the real program from outside, in an X server of its own.
HARNESS_PACKAGES := xvfb xauth xdotool
# To cross-build the Windows program and run it under Wine. Wine only
# recommends its fonts and the X extensions its window driver loads; the
# tests need them to see what a player on Windows would.
WINDOWS_PACKAGES := cmake make g++-mingw-w64-x86-64-posix wine64 librsvg2-bin icoutils \
	fonts-wine libxrandr2 libxrender1 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
# To build the browser's page and run its tests under node.
WEB_PACKAGES := cmake make emscripten nodejs
# To play the page in every browser engine: Chromium, Firefox, and WebKit
# through surf. WebKitGTK only recommends the Mesa drivers it draws with.
# The page on a phone is driven from Debian's Python: Chromium by
# ChromeDriver and its DevTools socket, WebKit by WebKitWebDriver on an
# Xorg server with a touch screen of Xorg's inputtest driver.
BROWSER_PACKAGES := chromium firefox-esr surf libgl1-mesa-dri chromium-driver python3-selenium python3-pil \
	python3-websocket webkit2gtk-driver xserver-xorg-core xserver-xorg-video-dummy
# Two screens of different density on one X server, which Xvfb cannot
# give: Xorg with its dummy video driver, its outputs switched on by xrandr.
SCREENS_PACKAGES := xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
# To run every test, headless.
TEST_PACKAGES := $(PACKAGE_PACKAGES) $(HARNESS_PACKAGES) libgtest-dev \
	desktop-file-utils appstream man-db lintian strace devscripts \
	openbox weston xwayland qt6-wayland $(WINDOWS_PACKAGES) googletest \
	$(WEB_PACKAGES) $(BROWSER_PACKAGES) $(SCREENS_PACKAGES)
# To measure.
BENCH_PACKAGES := $(HARNESS_PACKAGES) libbenchmark-dev libxcb-damage0-dev linux-perf valgrind
# To fuzz the rules.
FUZZ_PACKAGES := clang libclang-rt-14-dev

.PHONY: all run test test-busy run-tests build build-tests sanitized build-deps test-deps fuzz-deps package package-deps \
	screenshot soak fuzz bench bench-deps bench-windows windows windows-deps web web-deps web-bench

all: build

run: build
	./$(BUILD_DIR)/kriblo

# Every test on the release build, then all but the packaging, Windows and
# browser ones again with AddressSanitizer and UndefinedBehaviorSanitizer,
# which reach neither the Windows build nor the page. A run in which no
# test was found fails, but for the sanitized one when TESTS chose only
# tests it leaves out.
define RUN_TESTS
ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS) $(if $(TESTS),-R '$(TESTS)')
$(SANITIZER_ENV) ctest --test-dir $(SANITIZED_DIR) --output-on-failure -j $(JOBS) -LE 'packaging|windows|web' \
	$(if $(TESTS),--no-tests=ignore -R '$(TESTS)',--no-tests=error)
endef

test: build-tests sanitized
	$(RUN_TESTS)

# The same tests as on a machine busy with other work: beside BUSY_PROCESSES
# processes that keep a core each busy for the whole run. A test that holds
# here does not fail at random on a shared machine; TESTS=REGEX tries the
# ones a change touched.
test-busy: build-tests sanitized
	./tools/with-cpu-load $(BUSY_PROCESSES) $(MAKE) --no-print-directory run-tests

# The tests of the trees as they are built, without building first.
run-tests:
	$(RUN_TESTS)

# Millions of random events against the rules under the sanitizers, then
# the real window for a minute of random keys at its fastest speed.
soak: build-tests sanitized
	$(SANITIZER_ENV) ./$(SANITIZED_DIR)/tests/soak/kriblo_rules_soak $(SOAK_EVENTS)
	./$(BUILD_DIR)/tests/soak/kriblo_window_soak $(SOAK_SECONDS) --fastest

# The cost of a step, the clock, then CPU against a plain xcb program, start-up
# and memory of the real programs from outside, in a Release build, beside
# their references in the same run. BENCH_AGAINST=DIR plays the game of the
# release tree DIR beside this one, round by round.
bench: bench-deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKRIBLO_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	./$(RELEASE_DIR)/bench/kriblo_bench_step --benchmark_min_time=1
	./$(RELEASE_DIR)/bench/kriblo_bench_kept_calls
	xvfb-run -a -s "-screen 0 1024x768x24" ./$(RELEASE_DIR)/bench/kriblo_bench_clock
	./$(RELEASE_DIR)/bench/kriblo_bench_programs ./$(RELEASE_DIR) $(if $(BENCH_AGAINST),--against $(BENCH_AGAINST))

# The Windows game under Wine beside the one of BENCH_AGAINST_WINDOWS, 8
# rounds of 30 s, the rounds in which that one cost more counted.
bench-windows: bench-deps windows-deps
	$(if $(BENCH_AGAINST_WINDOWS),,$(error BENCH_AGAINST_WINDOWS=DIR names the mingw tree to play against))
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKRIBLO_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target kriblo_bench_windows
	cmake -S . -B $(WINDOWS_BENCH_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKRIBLO_BENCH=ON
	cmake --build $(WINDOWS_BENCH_DIR) -j $(JOBS) --target kriblo_playing
	./$(RELEASE_DIR)/bench/kriblo_bench_windows ./$(WINDOWS_BENCH_DIR) $(BENCH_AGAINST_WINDOWS)

# libFuzzer over the same event stream, for FUZZ_SECONDS.
fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DKRIBLO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus
	./$(FUZZ_DIR)/tests/soak/kriblo_rules_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		$(FUZZ_DIR)/corpus

sanitized: test-deps
	cmake -S . -B $(SANITIZED_DIR) -DKRIBLO_SANITIZE=ON -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SANITIZED_DIR) -j $(JOBS)

# Pictures of the game in play, for the README: the Linux program, and the
# Windows one under Wine in the prefix the tests make.
screenshot: build-tests
	./$(BUILD_DIR)/tests/kriblo_screenshot docs/screenshot.png
	ctest --test-dir $(BUILD_DIR) -R windows_wineprefix_ready --output-on-failure
	./$(BUILD_DIR)/tests/kriblo_screenshot docs/screenshot-windows.png WindowsUnderWine
	./$(BUILD_DIR)/tests/kriblo_screenshot docs/screenshot-web.png Page

# The Debian package, as build/kriblo_VERSION_ARCH.deb.
package: package-deps build
	cd $(BUILD_DIR) && cpack -G DEB

# The game alone: nothing of the tests' packages is needed. build/ is shared
# with the tests, so each target says on every configure which layers it wants.
build: build-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-tests: test-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The Windows program, $(WINDOWS_DIR)/kriblo.exe: one file that needs no DLL
# beyond Windows' own and no installer.
windows: windows-deps
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target kriblo

# The browser's page, $(WEB_DIR)/kriblo.html: the whole game in one file
# that fetches nothing, to open from disk or to serve from any web server.
web: web-deps
	cmake -S . -B $(WEB_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake \
		-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(WEB_DIR) -j $(JOBS) --target kriblo_page

build-deps:
	@./tools/install-packages $(BUILD_PACKAGES)

package-deps: build-deps
	@./tools/install-packages $(PACKAGE_PACKAGES)

test-deps: build-deps
	@./tools/install-packages $(TEST_PACKAGES)

bench-deps: build-deps
	@./tools/install-packages $(BENCH_PACKAGES)
# The page's part of make bench: the game kept playing in Chromium beside
# a bare page, crashed beside an idle one, and its first white play area
# beside a bare page's, the pages built with emscripten in a tree of their own.
bench: web-bench
web-bench: bench-deps web-deps
	@./tools/install-packages chromium
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKRIBLO_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target kriblo_bench_pages kriblo_bench_first_paint
	cmake -S . -B $(WEB_BENCH_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
		-DBUILD_TESTING=OFF -DKRIBLO_BENCH=ON
	cmake --build $(WEB_BENCH_DIR) -j $(JOBS)
	./$(RELEASE_DIR)/bench/kriblo_bench_pages ./$(WEB_BENCH_DIR)
	./$(RELEASE_DIR)/bench/kriblo_bench_first_paint ./$(WEB_BENCH_DIR)

windows-deps:
	@./tools/install-packages $(WINDOWS_PACKAGES)

web-deps:
	@./tools/install-packages $(WEB_PACKAGES)

fuzz-deps:
	@./tools/install-packages cmake make $(FUZZ_PACKAGES)
