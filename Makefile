# Two commands: `make run` starts the program, `make test` builds and runs every test.
# Both install what is missing first (see tools/install-deps.sh).
JOBS ?= $(shell nproc)
WERROR ?= OFF

.PHONY: run test deps build-release build-test check-alone check-format check-install package bench clean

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

# Every source of src/, app/, bench/, fuzz/ and tests/ compiled on its own with clang, syntax only: the unity
# batches of the test build hide a missing include or using-declaration, and the benchmarks and fuzz targets
# are not part of it. Clang's warnings count as failures here.
check-alone: deps
	cmake -S . -B build/alone -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	      -DKELVORA_TESTS=ON -DKELVORA_BENCH=ON -DKELVORA_FUZZ=ON -DKELVORA_UNITY=OFF -DKELVORA_WERROR=ON \
	      -DCMAKE_OPTIMIZE_DEPENDENCIES=ON -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
	python3 tools/check-alone.py build/alone -j $(JOBS)

# Every C++ file of the tree as .clang-format lays it out, with the clang-format version the tree was
# formatted with (another version lays some lines out differently).
check-format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror

test: check-format build-test check-alone
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The install as a package lays it out: the test build installed into a staging folder (DESTDIR), its desktop
# entry and AppStream metainfo validated, and the installed program started offscreen on its installed
# demonstration school and manual (`kelvora --smoke-test`, which exits by itself). A few seconds.
STAGE := $(CURDIR)/build/stage
check-install: build-test
	rm -rf $(STAGE)
	DESTDIR=$(STAGE) cmake --install build/test --prefix /usr >/dev/null
	desktop-file-validate $(STAGE)/usr/share/applications/org.kelvora.Kelvora.desktop
	appstreamcli validate --no-net $(STAGE)/usr/share/metainfo/org.kelvora.Kelvora.metainfo.xml
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 $(STAGE)/usr/bin/kelvora --smoke-test

# A Debian package of the Release build: build/release/kelvora_VERSION_ARCH.deb (cmake/Packaging.cmake).
package: build-release
	cd build/release && cpack -G DEB

bench: build-release
	./build/release/bench/kelvora_benchmarks

clean:
	rm -rf build
