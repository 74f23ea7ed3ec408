# Helpers the crash scenarios share; run.sh sources this before each scenario.
# A scenario file defines one function, scenario_NAME, named after its file,
# and prints one summary line with its figures.

# A fresh book "Crash" (the template, password "lumbrix") in a new folder,
# which becomes LUMBRIX_HOME; the folder's path is in BOOK_DIR.
new_book() {
    BOOK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lumbrix-crash.XXXXXX")
    export LUMBRIX_HOME="$BOOK_DIR"
    cp "$TEMPLATE" "$BOOK_DIR/Crash.mdb"
    chmod 600 "$BOOK_DIR/Crash.mdb"
}

# run_killed MAX_MS OUTPUT COMMAND...: runs COMMAND with its standard output
# in OUTPUT and kills it with SIGKILL after a random 0..MAX_MS milliseconds
# (or lets it finish, if it is quicker).
run_killed() {
    local max_ms=$1 output=$2
    shift 2
    "$@" >"$output" 2>/dev/null &
    local pid=$!
    local delay=$(( (RANDOM * 32768 + RANDOM) % (max_ms + 1) ))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# check_book PASSWORD...: opens the book with the first password that opens
# it and sets OPENS (its index, or "none"), INTEGRITY, HASH, ROWS and MAX.
check_book() {
    local report
    report=$("$WRITER" check Crash "$@" || true)
    OPENS=$(sed -n 's/^opens //p' <<<"$report")
    INTEGRITY=$(sed -n 's/^integrity //p' <<<"$report")
    HASH=$(sed -n 's/^hash //p' <<<"$report")
    ROWS=$(sed -n 's/^rows //p' <<<"$report")
    MAX=$(sed -n 's/^max //p' <<<"$report")
}

# The copies an interrupted re-key leaves; the program removes them at start.
leftover_copies() {
    find "$BOOK_DIR" -maxdepth 1 -name '.Crash.mdb.*' | wc -l
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
