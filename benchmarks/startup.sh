#!/bin/sh
# Start-up time and resident memory of the program beside a one-label Qt
# window, under one virtual X server: medians of 5 alternating runs each.
#   benchmarks/startup.sh [BUILD_DIR]      (default build/bench)
# Set SETTLE=seconds to also read VmRSS after that long idle, and CONNECT=1 to
# have the program keep its settings and skip the update check, so that it
# goes on to the simulated R74 and its main window (measure connected memory
# with CONNECT=1 SETTLE=10).
set -eu
build=${1:-build/bench}
probe="$build/benchmarks/quorvix_startup_probe"
settle=${SETTLE:-0}
# No update check before the start window: the figure is the program's own.
# An empty value would leave the build's own server in place; blanks mean none.
export QUORVIX_UPDATE_SERVER=' '
exec xvfb-run -a -s '-screen 0 1280x800x24' \
    "$probe" --runs "${RUNS:-5}" --settle "$settle" ${CONNECT:+--connect} "$build/Quorvix" "$build/benchmarks/quorvix_one_label"
