# make        builds the game into build/
# make play   installs what is missing, builds and starts the game
# make test   installs what is missing, builds and runs the whole test suite
# make package  builds a Debian package of the game
BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure play test package clean bench

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/instalar-dependencias

configure: deps
	@cmake -S . -B $(BUILD) >/dev/null

play: all
	$(BUILD)/garrofo3

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: deps
	cmake -S . -B build-paquete -DCMAKE_BUILD_TYPE=Release -DGARROFO_PRUEBAS=OFF >/dev/null
	cmake --build build-paquete -j $(JOBS)
	cd build-paquete && cpack -G DEB

clean:
	rm -rf $(BUILD) build-paquete

# Measures the game in release mode beside a bare Qt window on its own X server (build-bench/).
bench: deps
	@bench/medir
