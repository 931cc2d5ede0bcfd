# The two commands of the README. Both install what is missing, build, and generate the data files.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench fuzz clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./stakkomat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

clean:
	rm -rf $(BUILD)
