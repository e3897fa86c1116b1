#!/bin/sh
# Runs the installed tool chain. Until the assembler and linker are built this shows
# each installed tool's banner and help.
set -e
PREFIX=${1:-out}
BIN=$PREFIX/bin
found=0
for t in ccq3v0 raq3v0 lkq3v0 stq3v0 lbq3v0 ocq3v0 lcnvq3v0 qlibbatch; do
  if [ -x "$BIN/$t" ]; then
    found=1
    echo "== $BIN/$t"
    "$BIN/$t" </dev/null || true
  fi
done
[ $found = 1 ] || echo "no tool is built yet"
