#!/bin/sh
# Runs one fuzz target over its seeds and regressions for a number of
# seconds, one job, with a HOME, XDG folders and TMPDIR of its own
# (tests/support/isolate.sh), in memory where the system offers a tmpfs:
#   fuzz/run.sh build/fuzz/fuzz/fuzz_workspace 600
# The corpus grows in build/fuzz/corpus/<name>; findings land in
# build/fuzz/findings/<name>. With 0 seconds, each input runs once. Further
# arguments go to libFuzzer (e.g. -fork=1 -ignore_crashes=1 to go on past a
# finding).
target=$(realpath "$1") || exit 1
seconds=${2:-60}
shift; [ $# -gt 0 ] && shift
name=$(basename "$target")
source=$(cd "$(dirname "$0")" && pwd)
build=$(dirname "$(dirname "$target")")
corpus="$build/corpus/$name"
findings="$build/findings/$name"
mkdir -p "$corpus" "$findings"
for seeds in "$source/corpus/${name#fuzz_}" "$source/regressions/${name#fuzz_}"; do
    [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null
done
# What the run writes is thrown away afterwards, so it need not reach a disk:
# the program still syncs every file it writes, which costs next to nothing
# on a tmpfs. The corpus and findings stay in the build folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export QUORVIX_TEST_ROOT=/dev/shm
else
    export QUORVIX_TEST_ROOT="$build"
fi
# What the system libraries below Qt keep for the life of the process is no
# leak, here as in the tests.
export LSAN_OPTIONS="suppressions=$source/../tests/support/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ "$seconds" = 0 ]; then
    exec sh "$source/../tests/support/isolate.sh" "$target" -runs=0 "$corpus"
fi
exec sh "$source/../tests/support/isolate.sh" "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@" "$corpus"
