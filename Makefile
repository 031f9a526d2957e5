# `make run` and `make test`; the README's ./run and ./test install make and hand over here.
# `make package`: the Debian package in build/.
.PHONY: run test deps build package clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $$(nproc)

run: build
	@scripts/run.sh

test: deps
	@scripts/run-tests.sh

package: build
	cmake --build build --target package

clean:
	rm -rf build build-sanitize build-fuzz
