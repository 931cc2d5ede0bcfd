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

# Installs the game read-only below PREFIX (staged below DESTDIR when given), with the launcher
# PREFIX/games/stakkomat that gives each user a game folder of their own (see README).
PREFIX ?= /usr/local
.PHONY: install deb pakettest
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package (CPack), written into the build folder.
deb: build
	cd $(BUILD) && cpack -G DEB

# Installs the package into this machine (or unpacks it where it cannot be installed), plays it as
# a new user under Xvfb up to the main menu and back out, checks the user's folder and the installed
# files, reinstalls and removes it.
pakettest: deb
	python3 tests/paket/debpaket.py $(BUILD)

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

# libFuzzer targets (clang, ASan + UBSan) for the mark-up engine with the text boxes, the
# language-file lookup and the tags in the names of the player's files; not part of the tests. Three minutes each, starting from fuzz/korpus.
.PHONY: fuzz
fuzz:
	@cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@mkdir -p $(BUILD)-fuzz/korpus/text $(BUILD)-fuzz/korpus/sprache $(BUILD)-fuzz/korpus/dateinamen
	@cp -n fuzz/korpus/text/* $(BUILD)-fuzz/korpus/text/
	@cp -n fuzz/korpus/sprache/* $(BUILD)-fuzz/korpus/sprache/
	@cp -n fuzz/korpus/dateinamen/* $(BUILD)-fuzz/korpus/dateinamen/
	$(BUILD)-fuzz/TextFuzz -max_total_time=$(FUZZZEIT) -timeout=20 -max_len=2100 -len_control=0 $(BUILD)-fuzz/korpus/text
	$(BUILD)-fuzz/SprachFuzz -max_total_time=$(FUZZZEIT) -timeout=20 $(BUILD)-fuzz/korpus/sprache
	$(BUILD)-fuzz/DateinamenFuzz -max_total_time=$(FUZZZEIT) -timeout=20 -max_len=300 $(BUILD)-fuzz/korpus/dateinamen
FUZZZEIT ?= 180

# Text boxes and the language choice drawn headless with the real font, as PNG pictures in
# $(BUILD)/textbilder.
.PHONY: textbilder
textbilder:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) --target textbilder_zeichnen -j $(JOBS)

# Plays the game once in a virtual display and keeps a screenshot of every screen in $(BUILD)/screenshots.
.PHONY: screenshots
screenshots: build
	python3 tests/e2e/bildschirmfotos.py $(BUILD)/game $(BUILD)/screenshots

# The benchmarks (Google Benchmark programs of bench/, built in their own folder) and the idle CPU
# of the running game in a virtual display.
.PHONY: bench
bench: build
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DSTAKKO_BENCH=ON > /dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true
	bash bench/idle_cpu.sh $(BUILD)
