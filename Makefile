# The two commands of the README. Both install what is missing, build, and generate the data files.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench fuzz sanitize clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./stakkomat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The unit tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder
# of their own, reading the data files the plain build generated. The whole-program tests (label e2e:
# the scenarios) and the installation (label paket) are left out: they need the game built and
# installed from this folder and start it in a virtual display, which would only test the same code
# again, many times slower. Leaks inside the libraries themselves are listed in
# tests/lsan-unterdrueckungen.txt, which every test's run hands to LeakSanitizer (tests/CMakeLists.txt).
SANITIZER = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
sanitize: build
	@cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $(SANITIZER)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZER)" -DSTAKKO_SPIELDATEN=$(abspath $(BUILD))/game > /dev/null
	@cmake --build $(BUILD)-sanitize --target testprogramme -j $(JOBS)
	cd $(BUILD)-sanitize && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --timeout 900 -LE '^(e2e|paket)$$'

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-deb

# Installs the game below PREFIX (staged below DESTDIR when given): the program PREFIX/games/stakkomat,
# its data in PREFIX/share/games/stakkomat (see README).
PREFIX ?= /usr/local
.PHONY: install deb pakettest
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package (CPack), written into $(BUILD)-deb: a Release build of its own that builds only
# what the package ships (the program and its data with their generators, no tests), with Debian's
# hardening flags. Every time stamp in the package is the time of the last commit (the changelog's
# date outside a git checkout), so two runs from one commit give the same bytes, in any folder.
DEBBUILD = $(BUILD)-deb
# Every hardening Debian knows, binding the libraries at start (bindnow) included.
BAUFLAGGEN = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
# Debian's flags write the source folder as "." into the debug information; the build folder goes the
# same way, since the program's build ID is a checksum over the unstripped program, paths included.
BAUORDNERWEG = -ffile-prefix-map=$(abspath $(DEBBUILD))=.
QUELLZEIT = $$(git -C "$(CURDIR)" log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l packaging/changelog -STimestamp)
deb: deps
	@cmake -S . -B $(DEBBUILD) -DCMAKE_BUILD_TYPE=Release -DSTAKKO_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(BAUFLAGGEN) CXXFLAGS) $$($(BAUFLAGGEN) CPPFLAGS) $(BAUORDNERWEG)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BAUFLAGGEN) LDFLAGS)" > /dev/null
	@cmake --build $(DEBBUILD) -j $(JOBS)
	ZEIT=$(QUELLZEIT) && cd $(DEBBUILD) && SOURCE_DATE_EPOCH=$$ZEIT cpack -G DEB

# Installs the package into this machine (or unpacks it where it cannot be installed), plays it as
# a new user under Xvfb up to the main menu and back out, checks the user's folder and the installed
# files, reinstalls and removes it.
pakettest: deb
	python3 tests/paket/debpaket.py $(DEBBUILD)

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
# language-file lookup, the tags in the names of the player's files, the highscore file, the
# settings file, the replay files and the contents of the player's pictures and tracks (one target per kind of
# file); not part of the tests. "make fuzzbau" builds every target (it installs clang when missing);
# "make fuzz" runs them one after the other, FUZZZEIT seconds each (three minutes unless given),
# starting from fuzz/korpus; "make fuzzprobe" runs each once over its starting corpus, as CI does,
# so that no target can break unseen. The highscore, records and settings targets work in a temporary folder
# of their own, so their corpus paths are absolute.
.PHONY: fuzzbau fuzz fuzzprobe
fuzzbau:
	@bash scripts/install-deps.sh fuzz
	@cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@for K in text sprache dateinamen highscores rekorde einstellungen wiedergabe verlauf $(INHALTE); do \
	  mkdir -p $(BUILD)-fuzz/korpus/$$K && cp -n fuzz/korpus/$$K/* $(BUILD)-fuzz/korpus/$$K/; done
fuzz: FUZZGRENZE = -max_total_time=$(FUZZZEIT)
fuzzprobe: FUZZGRENZE = -runs=0
fuzz fuzzprobe: fuzzbau
	$(BUILD)-fuzz/TextFuzz $(FUZZGRENZE) -timeout=20 -max_len=2100 -len_control=0 $(BUILD)-fuzz/korpus/text
	$(BUILD)-fuzz/SprachFuzz $(FUZZGRENZE) -timeout=20 $(BUILD)-fuzz/korpus/sprache
	$(BUILD)-fuzz/DateinamenFuzz $(FUZZGRENZE) -timeout=20 -max_len=300 $(BUILD)-fuzz/korpus/dateinamen
	$(BUILD)-fuzz/HighscoreFuzz $(FUZZGRENZE) -timeout=20 -max_len=1000 -artifact_prefix=$(abspath $(BUILD)-fuzz)/ $(abspath $(BUILD)-fuzz/korpus/highscores)
	$(BUILD)-fuzz/RekordeFuzz $(FUZZGRENZE) -timeout=20 -max_len=1100 -artifact_prefix=$(abspath $(BUILD)-fuzz)/ $(abspath $(BUILD)-fuzz/korpus/rekorde)
	$(BUILD)-fuzz/EinstellungenFuzz $(FUZZGRENZE) -timeout=20 -max_len=2000 -artifact_prefix=$(abspath $(BUILD)-fuzz)/ $(abspath $(BUILD)-fuzz/korpus/einstellungen)
	$(BUILD)-fuzz/WiedergabeFuzz $(FUZZGRENZE) -timeout=20 -max_len=30000 $(BUILD)-fuzz/korpus/wiedergabe
	$(BUILD)-fuzz/VerlaufFuzz $(FUZZGRENZE) -timeout=20 -max_len=4000 $(BUILD)-fuzz/korpus/verlauf
	@for E in $(INHALTE); do \
	  echo "$(BUILD)-fuzz/InhaltFuzz_$$E"; \
	  $(BUILD)-fuzz/InhaltFuzz_$$E $(FUZZGRENZE) -timeout=20 -max_len=20000 -rss_limit_mb=3000 \
	    -artifact_prefix=$(BUILD)-fuzz/$$E- $(BUILD)-fuzz/korpus/$$E || exit 1; done
FUZZZEIT ?= 180
# The kinds of the player's pictures and tracks whose contents are fuzzed.
INHALTE = bmp pcx tga lbm wav voc ogg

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
