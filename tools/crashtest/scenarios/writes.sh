# Acknowledged writes survive SIGKILL at any moment: after every kill the book
# passes PRAGMA integrity_check, holds every write the writer acknowledged,
# and holds no gap (each write is its own transaction).
scenario_writes() {
    local wanted=${CRASH_WRITES:-1000} acked=0 kills=0 last=0 round
    new_book
    while (( acked < wanted || kills < 50 )); do
        run_killed "${CRASH_WRITE_MS:-1500}" "$BOOK_DIR/out" "$WRITER" write Crash lumbrix
        kills=$((kills + 1))
        acked=$((acked + $(grep -c '^ack ' "$BOOK_DIR/out" || true)))
        round=$(sed -n 's/^ack //p' "$BOOK_DIR/out" | tail -n 1)
        (( ${round:-0} > last )) && last=$round
        check_book lumbrix
        [[ $OPENS == 0 ]] || fail "writes: the book no longer opens after kill $kills"
        [[ $INTEGRITY == ok ]] || fail "writes: integrity after kill $kills: $INTEGRITY"
        (( MAX >= last )) || fail "writes: acknowledged write $last lost (largest kept: $MAX)"
        (( ROWS == MAX )) || fail "writes: $ROWS rows for amounts up to $MAX"
    done
    echo "writes: $kills kills during $acked acknowledged writes; integrity ok after each, none lost (book holds $ROWS)"
    rm -rf "$BOOK_DIR"
}
