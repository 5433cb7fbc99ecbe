# Two commands: `make run` starts the program, `make test` builds and runs every test.
# Both install what is missing first (see tools/install-deps.sh).
JOBS ?= $(shell nproc)
WERROR ?= OFF

.PHONY: run test deps build-release build-test bench clean

deps:
	@bash tools/install-deps.sh

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_TESTS=OFF -DKELVORA_BENCH=ON -DKELVORA_UNITY=ON
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/app/kelvora

# The sanitized test build is unoptimised: at -O0 a file compiles in a third to a half of its -O1 time,
# while the tests run only about a quarter longer.
build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
	      -DKELVORA_SANITIZE=ON -DKELVORA_TESTS=ON -DKELVORA_BENCH=OFF -DKELVORA_WERROR=$(WERROR) -DKELVORA_UNITY=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build-release
	./build/release/bench/kelvora_benchmarks

clean:
	rm -rf build
