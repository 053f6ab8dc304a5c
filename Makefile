# Front door over CMake: each target first installs whatever Debian packages
# are missing (as root, through apt-get), then configures and builds.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

# To build and play.
BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev libxcb1-dev libqt6svg6 fonts-dejavu-core
# To run every test, headless.
TEST_PACKAGES := libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils

.PHONY: all run test build build-deps test-deps screenshot

all: build

run: build
	./$(BUILD_DIR)/kriblo

test: test-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# A picture of the game in play, for the README.
screenshot: test-deps build
	./$(BUILD_DIR)/tests/kriblo_screenshot docs/screenshot.png

build: build-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps: build-deps
	@./tools/install-packages $(TEST_PACKAGES)
