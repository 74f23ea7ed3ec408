#!/usr/bin/env bash
# Crash-consistency of the book's history and backups: kills a writer with
# SIGKILL at random moments during changes, undos and redos, backups and
# restores, and after each kill checks that the book and every backup pass
# PRAGMA integrity_check and that every acknowledged step is there.
#   tools/crashtest/history-run.sh [change|undo|backup|restore ...]
# CRASH_KILLS (default 40) kills per scenario; CRASH_MS (default 1500) the
# longest a writer runs before it is killed. Not part of ./test.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMBRIX_TESTS=OFF >/dev/null
cmake --build build-release --target lumbrix-crash-history lumbrix_template >/dev/null
writer="$PWD/build-release/bin/lumbrix-crash-history"
template="$PWD/build-release/share/lumbrix/Lumbrix_template"
kills=${CRASH_KILLS:-40}
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# A fresh book "Crash" with its history in a new folder, which becomes
# LUMBRIX_HOME.
fresh_book() {
    dir=$(mktemp -d "${TMPDIR:-/tmp}/lumbrix-history-crash.XXXXXX")
    export LUMBRIX_HOME="$dir"
    cp "$template" "$dir/Crash.mdb"
    chmod 600 "$dir/Crash.mdb"
    "$writer" change Crash 0 >/dev/null
}

# killed MODE [ARGUMENT]: runs the writer, its output in $dir/out, and kills
# it after a random 0..CRASH_MS milliseconds.
killed() {
    "$writer" "$1" Crash "${@:2}" >"$dir/out" 2>/dev/null &
    local pid=$! delay=$(( (RANDOM * 32768 + RANDOM) % (${CRASH_MS:-1500} + 1) ))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Reads the checker's figures into INTEGRITY, ROWS, MAX, TOP, ENTRIES,
# BACKUPS and BAD.
examine() {
    local report
    report=$("$writer" check Crash || true)
    for name in integrity rows max top entries backups bad-backups; do
        local value
        value=$(sed -n "s/^$name //p" <<<"$report")
        name=${name^^}
        declare -g "${name//-BACKUPS/}=$value"
    done
    [[ $INTEGRITY == ok ]] || fail "book integrity: $INTEGRITY"
    (( BAD == 0 )) || fail "$BAD of $BACKUPS backups fail the check"
}

fail() {
    echo "FAILED ($scenario, kill $kill): $*" >&2
    exit 1
}

# Each insert is an entry; after a kill every acknowledged one is there with
# its entry, and nothing is half-kept.
scenario_change() {
    local last=0 round
    fresh_book
    for ((kill = 1; kill <= kills; kill++)); do
        killed change
        round=$(sed -n 's/^ack //p' "$dir/out" | tail -n 1)
        (( ${round:-0} > last )) && last=$round
        examine
        (( MAX >= last )) || fail "acknowledged change $last lost (largest kept: $MAX)"
        (( ROWS == MAX && ENTRIES == ROWS && TOP == ENTRIES )) \
            || fail "rows $ROWS, largest $MAX, entries $ENTRIES, top $TOP"
    done
    echo "change: $kills kills, $last changes acknowledged; book whole, every change kept with its entry"
}

# Entry K inserted amount K, so the book holds exactly TOP rows; a kill
# leaves the top at the last acknowledged step or one beyond it.
scenario_undo() {
    local last=-1 round steps=0
    fresh_book
    "$writer" change Crash 60 >/dev/null
    for ((kill = 1; kill <= kills; kill++)); do
        killed undo
        steps=$((steps + $(grep -c '^ack ' "$dir/out" || true)))
        round=$(sed -n 's/^ack top //p' "$dir/out" | tail -n 1)
        examine
        (( ROWS == TOP && MAX == TOP && ENTRIES == 60 )) || fail "top $TOP but rows $ROWS, largest $MAX, entries $ENTRIES"
        if [[ -n $round ]]; then
            (( TOP - round <= 1 && round - TOP <= 1 )) || fail "acknowledged top $round, book at $TOP"
        fi
    done
    echo "undo: $kills kills during $steps acknowledged undos and redos; book always at a whole step"
}

# Every backup in the folder, at any kill, passes the check; the last
# acknowledged one is there.
scenario_backup() {
    local path
    fresh_book
    for ((kill = 1; kill <= kills; kill++)); do
        killed backup
        path=$(sed -n 's/^ack backup //p' "$dir/out" | tail -n 1)
        examine
        [[ -z $path || -f $path ]] || fail "acknowledged backup $path is gone"
    done
    echo "backup: $kills kills, $BACKUPS backups kept; the book and every backup pass the check"
}

# The restored book is always either the kept book or the backup, whole; the
# backup restored from never changes.
scenario_restore() {
    local source hash
    fresh_book
    "$writer" change Crash 5 >/dev/null
    "$writer" backup Crash 1 >/dev/null
    source="$dir/source.bak"
    mv "$dir"/Backup/Crash-*.mdb "$source"
    hash=$(sha256sum "$source" | cut -d' ' -f1)
    for ((kill = 1; kill <= kills; kill++)); do
        killed restore "$source"
        examine
        [[ $(sha256sum "$source" | cut -d' ' -f1) == "$hash" ]] || fail "the backup restored from changed"
        (( ROWS == 5 || ROWS == 6 )) || fail "the book holds $ROWS rows, neither the kept book nor the backup"
    done
    echo "restore: $kills kills; the book and every kept copy pass the check; the source never changed"
}

scenarios=("$@")
(( ${#scenarios[@]} )) || scenarios=(change undo backup restore)
for scenario in "${scenarios[@]}"; do
    kill=0
    "scenario_$scenario"
    rm -rf "$dir"
done
