#!/bin/sh
# Builds the bundled examples with the installed tool chain and runs them on the installed
# simulator, checking what they leave in memory:
#   examples/checksum: two assembler modules (assemble, link, convert to hex);
#   examples/edges: two C modules and an assembler one, with an interrupt handler and SFR
#   access (compile, assemble, link with the start-up module and run-time library).
set -e
PREFIX=$(cd "${1:-out}" && pwd)
BIN=$PREFIX/bin
LIB=$PREFIX/lib
EXAMPLES=$(cd "$(dirname "$0")/../examples" && pwd)
WORK=${2:-$PREFIX/example}
rm -rf "$WORK"
mkdir -p "$WORK"
cd "$WORK"

run() {
  echo "\$ $*"
  "$@"
}
# The address of a public symbol, as the linker placed it (the map's public symbol list).
address() {
  a=$(tr -d '\r' < "$1" | awk -v n="$2" '$2 == "ADDR" && $NF == n { print $3; exit }
                                        NF == 3 && $NF == n { print $2; exit }')
  if [ -z "$a" ]; then
    echo "$2 is not in the link map $1" >&2
    exit 1
  fi
  echo "$a"
}

# Assembler: a checksum over a ROM table.
cp "$EXAMPLES"/checksum/main.asm "$EXAMPLES"/checksum/sum.asm .
run "$BIN/raq3v0" main.asm
run "$BIN/raq3v0" sum.asm
run "$BIN/lkq3v0" main.rel sum.rel -ochecksum.lmf -pchecksum.map -aSTART -s -kp
run "$BIN/ocq3v0" checksum.lmf -nu
RESULT=$(address checksum.map RESULT)
# The table holds 1 to 8: their sum is 36, 24H.
run "$BIN/q3vsim" -d q3v0a12 checksum.hex --dump "$RESULT,1" --expect "$RESULT=24"
echo
echo "Checked: RESULT ($RESULT) = 24H, the sum of the eight table bytes 1 to 8."
echo

# C: two C modules, an interrupt handler and an assembler routine.
cp "$EXAMPLES"/edges/main.c "$EXAMPLES"/edges/edge.c "$EXAMPLES"/edges/add_bytes.asm .
run "$BIN/ccq3v0" -cq3v0a12 main.c
run "$BIN/ccq3v0" -cq3v0a12 edge.c
run "$BIN/raq3v0" -c____a add_bytes.asm
run "$BIN/lkq3v0" "$LIB/s0l.rel" main.rel edge.rel add_bytes.rel -bcl0.lib -s \
    -oedges.lmf -pedges.map -kp
run "$BIN/ocq3v0" edges.lmf -nu
TOTAL=$(address edges.map _total)
EDGES=$(address edges.map _edges)
# Three INTP0 edges while main sleeps; the ports P0, P1, P2 lie at FF00H to FF02H.
run "$BIN/q3vsim" -d q3v0a12 edges.hex --irq INTP0@1500 --irq INTP0@1600 --irq INTP0@1700 \
    --dump FF00H,3 --expect "$TOTAL=24" --expect "$EDGES=03" --expect FF00H=032403
echo
echo "Checked: total ($TOTAL) = 24H, edges ($EDGES) = 3, ports P0, P1, P2 = 03H, 24H, 03H."
echo
echo "Hex files: $WORK/checksum.hex, $WORK/edges.hex"
echo "Link maps: $WORK/checksum.map, $WORK/edges.map"
