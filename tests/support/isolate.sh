#!/bin/sh
# Runs one test program with a HOME, XDG folders and TMPDIR of its own, under
# the build tree, and removes them afterwards. With QUORVIX_ISOLATE_ROOT set,
# that folder is the root instead: it is kept (the caller prepared it and
# reads it afterwards) and the program replaces this shell, so that signals
# sent to the started process reach it.
if [ -n "$QUORVIX_ISOLATE_ROOT" ]; then
    root=$QUORVIX_ISOLATE_ROOT
    keep=1
else
    root=$(mktemp -d "${QUORVIX_TEST_ROOT:?}/run.XXXXXX") || exit 1
    keep=
fi
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$TMPDIR"
[ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$root" || exit 1
if [ -n "$keep" ]; then
    unset QUORVIX_ISOLATE_ROOT
    exec "$@"
fi
"$@"
status=$?
rm -rf "$root"
exit $status
