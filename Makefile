# `make run` and `make test`; the README's ./run and ./test install make and hand over here.
.PHONY: run test deps build clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $$(nproc)

run: build
	@scripts/run.sh

test: deps
	@scripts/run-tests.sh

clean:
	rm -rf build build-sanitize build-fuzz
