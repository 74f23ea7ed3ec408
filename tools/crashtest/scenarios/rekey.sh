# A password change survives SIGKILL at any moment: afterwards exactly the old
# or the new password opens the book, its stored hash matches that password,
# it passes PRAGMA integrity_check and keeps every row; an acknowledged change
# is never undone.
scenario_rekey() {
    local rounds=${CRASH_REKEYS:-40} old=lumbrix new round finished=0 interrupted=0 leftovers=0 rows
    new_book
    ROWS=0
    while (( ROWS < 10 )); do
        run_killed 2000 "$BOOK_DIR/out" "$WRITER" write Crash lumbrix
        check_book lumbrix
    done
    rows=$ROWS
    for ((round = 1; round <= rounds; round++)); do
        new="password $round"
        run_killed "${CRASH_REKEY_MS:-2000}" "$BOOK_DIR/out" "$WRITER" rekey Crash "$old" "$new"
        check_book "$old" "$new"
        case $OPENS in
            0) grep -q '^ack rekey' "$BOOK_DIR/out" && fail "rekey: round $round acknowledged but the old password still opens"
               interrupted=$((interrupted + 1)) ;;
            1) finished=$((finished + 1)); old=$new ;;
            *) fail "rekey: round $round: neither password opens the book" ;;
        esac
        [[ $HASH == ok ]] || fail "rekey: round $round: the stored hash does not match the password that opens"
        [[ $INTEGRITY == ok ]] || fail "rekey: round $round: integrity: $INTEGRITY"
        (( ROWS == rows )) || fail "rekey: round $round: $ROWS rows, $rows before"
        leftovers=$((leftovers + $(leftover_copies)))
        find "$BOOK_DIR" -maxdepth 1 -name '.Crash.mdb.*' -delete
    done
    echo "rekey: $rounds kills during password changes ($finished changed, $interrupted kept the old password);" \
         "one password always opened, hash and integrity ok, all $rows rows kept; $leftovers unfinished copies left"
    rm -rf "$BOOK_DIR"
}
