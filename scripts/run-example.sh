#!/bin/sh
# Builds the bundled example with the installed tool chain (assemble, link, convert to hex),
# then runs the hex file on the installed simulator and checks the sum it leaves in RAM.
set -e
PREFIX=$(cd "${1:-out}" && pwd)
BIN=$PREFIX/bin
SRC=$(cd "$(dirname "$0")/../examples/checksum" && pwd)
WORK=$PREFIX/example
rm -rf "$WORK"
mkdir -p "$WORK"
cp "$SRC"/main.asm "$SRC"/sum.asm "$WORK"/
cd "$WORK"

run() {
  echo "\$ $*"
  "$@"
}
run "$BIN/raq3v0" main.asm
run "$BIN/raq3v0" sum.asm
run "$BIN/lkq3v0" main.rel sum.rel -ochecksum.lmf -pchecksum.map -aSTART -s -kp
run "$BIN/ocq3v0" checksum.lmf -nu
# RESULT's address as the linker placed it (the map's public symbol list).
RESULT=$(tr -d '\r' < checksum.map | awk '$2 == "ADDR" && $NF == "RESULT" { print $3; exit }')
if [ -z "$RESULT" ]; then
  echo "RESULT is not in the link map" >&2
  exit 1
fi
# The table holds 1 to 8: their sum is 36, 24H.
run "$BIN/q3vsim" -d q3v0a12 checksum.hex --dump "$RESULT,1" --expect "$RESULT=24"
echo
echo "Checked: RESULT ($RESULT) = 24H, the sum of the eight table bytes 1 to 8."
echo "Hex file: $WORK/checksum.hex"
echo "Link map: $WORK/checksum.map, assemble lists: $WORK/main.prn, $WORK/sum.prn"
