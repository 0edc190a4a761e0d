# Front door: `make run` starts the application, `make test` runs every test.
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_TIME ?= 30
FUZZ_TARGETS := file_parser json_import csv_import backup_metadata

.PHONY: deps package-deps run build translations test bench startup fuzz package package-check clean windows-deps windows-qt windows windows-test windows-installer startup-windows

deps:
	@./scripts/install-deps.sh

package-deps:
	@./scripts/install-deps.sh --package

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_BUILD_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target corvalen-recipe-manager

run: build
	./build/src/corvalen-recipe-manager

# Brings translations/*.ts up to date with the texts in the source (lupdate); then translate
# the new entries (Qt Linguist, or by hand) and commit the .ts files.
translations: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_BUILD_TESTS=OFF >/dev/null
	@cmake --build build --target translations

# Tests run with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
test: deps
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCORVALEN_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_TESTS=OFF -DCORVALEN_BUILD_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; done
	@JOBS=$(JOBS) ./bench/startup_memory.sh

# Time to the first painted frame and peak memory, ours beside a bare Qt window (Release build).
startup: deps
	@JOBS=$(JOBS) ./bench/startup_memory.sh

# The two Debian packages (and a tarball) of a Release build, in build-package/, built with
# Debian's hardening flags (bindnow, fortify, stack protector) as a distribution would.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: package-deps
	@cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCORVALEN_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" >/dev/null
	@cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB && cpack -G TGZ

# What a distribution checks: lintian on both packages, failing on any error or warning, the
# AppStream metainfo (its screenshot addresses are not fetched) and the desktop entry.
package-check: package
	lintian --pedantic --fail-on error,warning build-package/corvalen-recipe-manager_*.deb \
	  build-package/corvalen-recipes_*.deb
	appstreamcli validate --pedantic --no-net build-package/packaging/linux/*.metainfo.xml
	desktop-file-validate packaging/corvalen-recipe-manager.desktop

# Each fuzz target runs FUZZ_TIME seconds with AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_FUZZ=ON \
	  -DCORVALEN_BUILD_APP=OFF -DCORVALEN_BUILD_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; \
	  echo "fuzz_$$t: $(FUZZ_TIME) s"; \
	  ./build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 build-fuzz/corpus/$$t fuzz/corpus/$$t 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' ; \
	  [ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

# Windows, cross-built with MinGW-w64 against a Qt for Windows made from Debian's Qt source
# (scripts/build-qt-windows.sh, cached outside the tree); the tests run under Wine.
QT_WINDOWS ?= $(shell ./scripts/build-qt-windows.sh --print)
WINE_ENV := WINEPREFIX=$(CURDIR)/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# `make windows-installer VERSION=1.0.3` makes an installer of another version than the
# project's (to try an update); only from the command line, never from the environment.
PACKAGE_VERSION := $(if $(filter command line,$(origin VERSION)),$(VERSION))

windows-deps:
	@./scripts/install-deps.sh --windows

windows-qt: windows-deps
	@if [ "$(origin QT_WINDOWS)" = "file" ]; then ./scripts/build-qt-windows.sh; fi

windows: windows-qt
	@cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=$(QT_WINDOWS) \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCORVALEN_PACKAGE_VERSION=$(PACKAGE_VERSION) >/dev/null
	@cmake --build build-windows -j $(JOBS)

# Every test program under Wine, headless, in a Wine prefix of the build's own.
windows-test: windows
	@mkdir -p build-windows/wine
	@$(WINE_ENV) wineboot --init >/dev/null 2>&1 || true
	cd build-windows && $(WINE_ENV) ctest --output-on-failure -j $(JOBS)

windows-installer: windows
	cd build-windows && cpack -G NSIS

# The start-up and memory comparison of the Windows programs under Wine (Xvfb).
startup-windows: windows-qt
	@JOBS=$(JOBS) ./bench/startup_memory.sh --windows

clean:
	rm -rf build build-test build-release build-fuzz build-package build-windows
