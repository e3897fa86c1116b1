#!/bin/sh
# Builds the bundled example with the installed tool chain: assemble, link, convert to hex.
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
echo
echo "Hex file: $WORK/checksum.hex"
echo "Link map: $WORK/checksum.map, assemble lists: $WORK/main.prn, $WORK/sum.prn"
