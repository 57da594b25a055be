#!/bin/sh
# Runs one test program with a HOME, XDG folders and TMPDIR of its own, under
# the build tree, and removes them afterwards.
root=$(mktemp -d "${QUORVIX_TEST_ROOT:?}/run.XXXXXX") || exit 1
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$root" || exit 1
"$@"
status=$?
rm -rf "$root"
exit $status
