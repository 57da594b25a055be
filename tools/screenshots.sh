#!/bin/sh
# Pictures of the program for the README, made by the test programs that build
# these windows (offscreen, in English and in Chinese), into one folder:
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]     (default build/ci, shots)
# The build folder is a configured and built test build (cmake --preset ci &&
# cmake --build --preset ci). Nothing here is committed.
set -eu
build=${1:-build/ci}
out=${2:-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tests="tst_connectorview tst_deviceconnector tst_connectorupdates tst_r74crosslinks tst_r74framedispatch
  tst_settingspages tst_aboutpage tst_equalizerwindows tst_compressors1m1 tst_duckingdialog"
pattern="^($(echo $tests | tr ' ' '|'))\$"
QUORVIX_SCREENSHOT_DIR=$out ctest --test-dir "$build" -j "${JOBS:-2}" -R "$pattern"
echo "Screenshots in $out:"
ls "$out"
