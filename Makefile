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

# Every generated picture enlarged on one sheet, with the screen mock-ups, for looking at the art.
.PHONY: kontaktbogen
kontaktbogen:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) --target stakko_bildgen -j $(JOBS)
	@mkdir -p $(BUILD)/kontaktbogen
	$(BUILD)/tools/stakko_bildgen $(BUILD)/kontaktbogen $(BUILD)/kontaktbogen.tga
	convert $(BUILD)/kontaktbogen.tga $(BUILD)/kontaktbogen.png
	@echo "$(BUILD)/kontaktbogen.png"

# The play screen, the end-of-game sequences and the highscore table drawn headless with the real
# data files, as PNG pictures in $(BUILD)/spielbilder.
.PHONY: spielbilder
spielbilder:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) --target spielbilder -j $(JOBS)
