# Everything the project needs is installed from here: Debian packages through apt-get,
# browser libraries and test tools through npm ci. Each step runs only when something is missing.
SHELL := /bin/bash
.DEFAULT_GOAL := build

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
APT_PACKAGES := cmake make g++ libboost-dev libgtest-dev googletest \
	g++-mingw-w64-x86-64-posix wine wine64 \
	chromium xvfb poppler-utils iproute2 tesseract-ocr-tur \
	libreoffice-writer-nogui libreoffice-calc-nogui unzip fonts-liberation2 hunspell hunspell-tr
# fonts-liberation2: the documents name Times New Roman (and the charts Arial); with it every Debian
# machine sets them in the same metric-compatible fonts, whatever other fonts it has.
# hunspell-tr: the unit test of the masking's name lists checks the certain names against it.
BENCH_PACKAGES := wrk nginx-light curl
SERVICE_PACKAGES := cmake make g++ libboost-dev libgtest-dev googletest \
	pkg-config postgresql postgresql-common libpqxx-dev libsodium-dev nlohmann-json3-dev curl
SERVICE_BENCH_PACKAGES := wrk
TEST_CLOCK_PACKAGES := faketime

NATIVE := build/native
WINDOWS := build/windows
SERVICE_BUILD := build/service
export WINEPREFIX := $(CURDIR)/build/wineprefix
export WINEDEBUG := -all
export WINEDLLOVERRIDES := mscoree,mshtml=

.PHONY: build run serve test test-launcher test-windows test-page test-page-at bench bench-server deps deps-apt deps-npm www-libs native windows clean \
	service service-build deps-service test-service bench-service

define apt_install
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing Debian packages:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
	    -o DPkg::Lock::Timeout=600 $$missing; \
	fi
endef

deps-apt:
	$(call apt_install,$(APT_PACKAGES))
	@command -v node >/dev/null || { $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 nodejs npm; }

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund
	@touch $@

deps-npm: node_modules/.package-lock.json
deps: deps-apt deps-npm

# The browser libraries are copied from node_modules (and the Turkish OCR data from Debian's
# tesseract-ocr-tur) into www/ before the launcher embeds the folder.
www-libs: deps
	node tools/copy-libs.js

native: deps www-libs
	cmake -S launcher -B $(NATIVE) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(NATIVE) -j2

windows: deps www-libs
	cmake -S launcher -B $(WINDOWS) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/launcher/cmake/mingw-w64.cmake >/dev/null
	cmake --build $(WINDOWS) -j2

build: native windows

run: native
	$(NATIVE)/kuzeyfeni

serve: native
	$(NATIVE)/kuzeyfeni sunucu

test-launcher: native
	cd $(NATIVE) && ctest --output-on-failure -j2
	tools/isolated-network.sh node --test --test-concurrency=1 tests/launcher/

test-windows: windows
	tools/isolated-network.sh tools/windows-tests.sh $(WINDOWS)

# The browser tests run the page through the launcher; the account tests also against the real
# account service on a throw-away PostgreSQL cluster, in a namespace where the browser counts
# itself online yet nothing leaves the machine.
test-page: native service-build
	node --test --test-concurrency=2 tests/unit/
	KUZEYFENI_BIN=$(CURDIR)/$(NATIVE)/kuzeyfeni KUZEYFENI_HIZMET_BIN=$(CURDIR)/$(SERVICE_BUILD)/kuzeyfeni-hizmet \
	  tools/isolated-network.sh --online service/tools/with-postgres.sh \
	  node --test --test-concurrency=1 tests/browser/

# The page's tests as another machine runs them: at a local moment of a time zone (the clock of
# every process but the account service's, through libfaketime) and, with EXTRA_FONTS, with more
# fonts than this machine has (Debian font packages unpacked under build/fonts, never installed):
#   make test-page-at AT='2026-12-31 23:30:00' ZONE=Europe/Istanbul EXTRA_FONTS='fonts-urw-base35 gsfonts'
# PAGE_TESTS narrows the browser tests to some files (all of tests/browser/ by default).
AT ?= $(shell date '+%F %T')
ZONE ?= Europe/Istanbul
EXTRA_FONTS ?=
PAGE_TESTS ?= tests/browser/
test-page-at: native service-build
	$(call apt_install,$(TEST_CLOCK_PACKAGES))
	@# A moment before the real time shifts the browser pages' clocks by the difference (the browser
	@# runs on the real clock, its pages on playwright's, which is driven from the faked Node).
	@if [ $$(TZ=$(ZONE) date -d '$(AT)' +%s) -lt $$(date +%s) ]; then \
	  echo "test-page-at: AT must not be earlier than now; choose a later moment (a summer day of a coming year)" >&2; exit 2; fi
	@$(if $(strip $(EXTRA_FONTS)),FONTCONFIG_FILE=$$(tools/extra-fonts.sh $(EXTRA_FONTS)) || exit 1; export FONTCONFIG_FILE;) \
	tools/at-moment.sh '$(AT)' $(ZONE) node --test --test-concurrency=2 tests/unit/; unit=$$?; \
	KUZEYFENI_BIN=$(CURDIR)/$(NATIVE)/kuzeyfeni KUZEYFENI_HIZMET_BIN=$(CURDIR)/$(SERVICE_BUILD)/kuzeyfeni-hizmet \
	  tools/isolated-network.sh --online service/tools/with-postgres.sh \
	  tools/at-moment.sh '$(AT)' $(ZONE) node --test --test-concurrency=1 $(PAGE_TESTS) && [ $$unit = 0 ]

# The account and data service: built on its own, run and tested against a throw-away
# PostgreSQL cluster that service/tools/with-postgres.sh creates and drops.
deps-service:
	$(call apt_install,$(SERVICE_PACKAGES))

service-build: deps-service
	cmake -S service -B $(SERVICE_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(SERVICE_BUILD) -j2

service: service-build
	service/tools/with-postgres.sh service/tools/serve-local.sh $(SERVICE_BUILD)/kuzeyfeni-hizmet

test-service: service-build
	service/tools/with-postgres.sh sh -c 'cd $(SERVICE_BUILD) && ctest --output-on-failure -j2'

test: test-launcher test-windows test-page test-service

bench: native service-build
	$(call apt_install,$(BENCH_PACKAGES))
	bench/run.sh

bench-service: service-build
	$(call apt_install,$(SERVICE_BENCH_PACKAGES))
	bench/service-sync.sh

# Only the server benchmark (the launcher against nginx); KUZEYFENI_BIN picks another build.
bench-server: native
	$(call apt_install,$(BENCH_PACKAGES))
	bench/server.sh

clean:
	rm -rf build
