# Front door over CMake: each target first installs whatever Debian packages
# are missing (as root, through apt-get), then configures and builds.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

# To build and play.
BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev libxcb1-dev libqt6svg6 fonts-dejavu-core \
	librsvg2-bin
# To build the Debian package.
PACKAGE_PACKAGES := dpkg-dev file
# To run every test, headless.
TEST_PACKAGES := $(PACKAGE_PACKAGES) libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils \
	desktop-file-utils appstream man-db lintian

.PHONY: all run test build build-deps test-deps package package-deps screenshot

all: build

run: build
	./$(BUILD_DIR)/kriblo

test: test-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# A picture of the game in play, for the README.
screenshot: test-deps build
	./$(BUILD_DIR)/tests/kriblo_screenshot docs/screenshot.png

# The Debian package, as build/kriblo_VERSION_ARCH.deb.
package: package-deps build
	cd $(BUILD_DIR) && cpack -G DEB

build: build-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-deps:
	@./tools/install-packages $(BUILD_PACKAGES)

package-deps: build-deps
	@./tools/install-packages $(PACKAGE_PACKAGES)

test-deps: build-deps
	@./tools/install-packages $(TEST_PACKAGES)
