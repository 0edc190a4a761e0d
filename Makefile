# Front door: `make run` starts the application, `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps run build test bench clean

deps:
	@./scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_BUILD_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target corvalen-recipe-manager

run: build
	./build/src/corvalen-recipe-manager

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

clean:
	rm -rf build build-test build-release
