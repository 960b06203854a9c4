#!/bin/sh
# Builds Tarnyx and starts it on the demo: a local download server and a small
# demo catalogue, in a base folder under the build tree.
set -e
cd "$(dirname "$0")"
scripts/install-deps
BUILD=${TARNYX_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j2 --target tarnyx
if [ -x demo/start ]; then
    exec demo/start "$BUILD"
fi
BASE="$PWD/$BUILD/demo-base"
mkdir -p "$BASE"
echo "Tarnyx base folder: $BASE"
TARNYX_BASE="$BASE" exec "$BUILD/bin/tarnyx"
