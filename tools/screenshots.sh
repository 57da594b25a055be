#!/bin/sh
# Pictures of the program for the README, made by the test programs that build
# these windows (offscreen, in English and in Chinese), into one folder:
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]     (default build/ci, shots)
# The build folder is a configured and built test build (cmake --preset ci &&
# cmake --build --preset ci). Nothing of OUT_DIR is committed.
#   tools/screenshots.sh --readme [BUILD_DIR]
# makes only the README's own pictures (each mode page and an equaliser
# window as a first start shows them on a 1280x800 screen) and writes them,
# reduced to 64 colours with ImageMagick's convert, into
# docs/pictures/, which is committed.
set -eu
if [ "${1:-}" = "--readme" ]; then
    build=${2:-build/ci}
    here=$(pwd)
    shots=$(mktemp -d)
    trap 'rm -rf "$shots"' EXIT
    QUORVIX_SCREENSHOT_DIR=$shots ctest --test-dir "$build" -R '^tst_r74firststart$'
    mkdir -p "$here/docs/pictures"
    for picture in "$shots"/first-start-*-English.png; do
        name=$(basename "$picture" -English.png)
        convert "$picture" +dither -colors 64 -strip "PNG8:$here/docs/pictures/$name.png"
    done
    echo "README pictures in docs/pictures (the Chinese ones, to look at, in $shots are removed):"
    ls -l "$here/docs/pictures"
    exit 0
fi
build=${1:-build/ci}
out=${2:-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tests="tst_connectorview tst_deviceconnector tst_connectorupdates tst_r74crosslinks tst_r74framedispatch
  tst_settingspages tst_aboutpage tst_equalizerwindows tst_compressors1m1 tst_duckingdialog tst_r74firststart"
pattern="^($(echo $tests | tr ' ' '|'))\$"
QUORVIX_SCREENSHOT_DIR=$out ctest --test-dir "$build" -j "${JOBS:-2}" -R "$pattern"
echo "Screenshots in $out:"
ls "$out"
