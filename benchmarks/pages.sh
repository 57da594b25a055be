#!/bin/sh
# The real program on each mode page (2 Mobile, 3 Live, 4 Easy, 5 Pro),
# connected to the simulated R74 and its level stream, under a virtual X
# server: GUI-thread and process CPU over 10 s and VmRSS at its end, medians
# of 5 runs that go through the pages in turn.
#   benchmarks/pages.sh [BUILD_DIR] [probe options]      (default build/bench)
# e.g. taskset -c 7 benchmarks/pages.sh build/bench --pages 3 --runs 5
set -eu
build=${1:-build/bench}
[ $# -gt 0 ] && shift
# No update check: the figure is the program's own. An empty value would
# leave the build's own server in place; blanks mean none.
export QUORVIX_UPDATE_SERVER=' '
exec xvfb-run -a -s '-screen 0 1920x1080x24' \
    "$build/benchmarks/quorvix_page_probe" "$@" "$build/Quorvix"
