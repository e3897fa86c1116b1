#!/bin/sh
# Copy in one process, paste in another, on a real X server: our own copy keeps its exact
# CP932 bytes and side table, a foreign writer's text takes the plain path, and a clipboard
# whose owner has gone reports no text.
peer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Starts a serving peer and waits until it owns the clipboard.
serve() {
    "$peer" "$1" > "$work/$1.out" 2>&1 &
    pid=$!
    i=0
    until grep -q ready "$work/$1.out" 2>/dev/null; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "$1 did not start: $(cat "$work/$1.out")"
        sleep 0.1
    done
}

check() {
    got=$("$peer" get 2>/dev/null | grep status=)
    [ "$got" = "$1" ] || fail "$2: got \"$got\", want \"$1\""
    echo "ok: $2"
}

serve put
put_pid=$pid
check "status=0 ours=1 text=93FA967B8CEA0D0AB1 side=000173696465" "our copy"

serve plain
plain_pid=$pid
wait "$put_pid" || fail "the copying process did not end when the clipboard was taken over"
check "status=0 ours=0 text=8A4F9594 side=" "a foreign writer's text"

kill "$plain_pid"
wait "$plain_pid" 2>/dev/null
check "status=2 ours=0 text= side=" "an owner that has gone"
