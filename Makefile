# make run  — install what is missing, build a release build and start Kelto
# make test — install what is missing, build with sanitizers, check the layers and the translation catalogues and run
#             every test
# make check-headers — check that every header compiles on its own (in the test build's folder)
# make fuzz — build the fuzz targets with clang and run each for FUZZ_SECONDS on its corpus
JOBS ?= $(shell nproc)
RELEASE_DIR ?= build/release
TEST_DIR ?= build/test
FUZZ_DIR ?= build/fuzz
FUZZ_SECONDS ?= 60
# Both builds compile each target's sources in batches of UNITY_BATCH files:
# the headers are then read once per batch instead of once per source.
UNITY_BATCH ?= 16
UNITY = -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=$(UNITY_BATCH)

.PHONY: run test check-headers fuzz deps build-release build-test build-fuzz clean

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELTO_BUILD_TESTS=OFF \
	  -DKELTO_BUILD_BENCH=ON $(UNITY)
	cmake --build $(RELEASE_DIR) --parallel $(JOBS)

run: build-release
	@scripts/run-kelto $(RELEASE_DIR)/src/kelto

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELTO_SANITIZE=ON -DKELTO_WERROR=ON \
	  -DKELTO_BUILD_BENCH=ON $(UNITY) -DKELTO_LINKER=lld \
	  -DKELTO_SHARED_LIBS=ON
	cmake --build $(TEST_DIR) --parallel $(JOBS)

test: build-test
	scripts/check-layers
	scripts/check-translations
	ctest --test-dir $(TEST_DIR) --output-on-failure --parallel $(JOBS)

# A step of its own (.ci/run runs it after `make test`): with an empty compiler
# cache its thousand compiles take far longer than `make test` could spare.
check-headers: build-test
	cmake --build $(TEST_DIR) --parallel $(JOBS) --target kelto_header_check

build-fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKELTO_BUILD_TESTS=OFF -DKELTO_BUILD_FUZZ=ON $(UNITY)
	cmake --build $(FUZZ_DIR) --parallel $(JOBS) --target kelto_fuzzers

fuzz: build-fuzz
	scripts/run-fuzzers $(FUZZ_DIR)/fuzz $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf build
