#!/bin/sh
# Builds Tarnyx and runs every test. Installs what the build needs first.
set -e
cd "$(dirname "$0")"
scripts/install-deps
BUILD=${TARNYX_BUILD_DIR:-build}
# TARNYX_WERROR=ON (CI sets it) turns compiler warnings into errors.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNYX_WERROR="${TARNYX_WERROR:-OFF}" \
    -DTARNYX_WINDOWS_SYNTAX="${TARNYX_WINDOWS_SYNTAX:-ON}" >/dev/null
cmake --build "$BUILD" -j2
cd "$BUILD"
ctest --output-on-failure -j2 "$@"
