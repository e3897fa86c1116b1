#!/bin/sh
# Interestingness test for creduce on a mismatch: the program stays C90 to the reference
# compiler, its two reference builds agree, and ccq3v0 (letters in Q3V_LETTERS, e.g. -nq)
# gives another checksum. Run in the folder creduce prepares, the program as prog.c:
#   Q3V_BIN=build/stage/bin Q3V_LETTERS=-nq creduce tests/tools/csmith/interesting.sh prog.c
here=$(dirname "$0")
lib=${Q3V_LIB:-$Q3V_BIN/../lib}
cp "$here/batch/prelude.h" "$here/batch/csmain.asm" . || exit 1
# A reduction must not wander into what C leaves undefined: no missing return value, no
# value read before it is set.
avr-gcc -mmcu=atmega1284p -std=c89 -pedantic-errors -O1 -Werror=return-type \
    -Werror=uninitialized -Werror=maybe-uninitialized -c -o /dev/null prog.c >/dev/null 2>&1 || exit 1
ref() {
    avr-gcc -mmcu=atmega1284p "$1" -std=gnu89 -w prog.c "$here/avr_main.c" -o "ref$1.elf" \
        >/dev/null 2>&1 || return 1
    timeout 10 simavr -m atmega1284p "ref$1.elf" 2>&1 | sed 's/\x1b\[[0-9]*m//g' |
        grep -o '[0-9A-F]\{8\}' | head -1
}
a=$(ref -O0) && b=$(ref -Os) || exit 1
[ -n "$a" ] && [ "$a" = "$b" ] || exit 1
# Nor into accesses out of bounds or through null pointers, which the two reference builds
# can agree on by chance: the host's sanitisers stop on them (int and long are wider there,
# which moves no access; csmith_main is main there).
gcc -std=gnu89 -w -O0 -fsanitize=address,undefined -fno-sanitize-recover=all \
    -Dcsmith_main=main -o host prog.c >/dev/null 2>&1 || exit 1
timeout 10 ./host >/dev/null 2>&1 || exit 1

"$Q3V_BIN/ccq3v0" -cq3v0c32 -rc $Q3V_LETTERS prog.c >/dev/null 2>&1 &&
"$Q3V_BIN/raq3v0" -cq3v0c32 -c____a csmain.asm -ocsmain.rel >/dev/null 2>&1 &&
"$Q3V_BIN/lkq3v0" "$lib/s0l.rel" prog.rel csmain.rel -bcl0.lib -bcl0f.lib "-i$lib" -s \
    -oprog.lmf -pprog.map -kp -kl -ll0 >/dev/null 2>&1 &&
"$Q3V_BIN/ocq3v0" prog.lmf -nu >/dev/null 2>&1 || exit 1
at=$(tr -d '\r' < prog.map | grep ' _csmith_crc$' | grep -o '[0-9A-F]*H' | head -1)
[ -n "$at" ] || exit 1
got=$("$Q3V_BIN/q3vsim" -d q3v0c32 prog.hex --steps 5000000 --dump "$at,4" 2>/dev/null |
    grep '^[0-9A-F]\{4\}:' | head -1 | cut -d: -f2 | tr -d '\r' | awk '{print $4 $3 $2 $1}')
[ -n "$got" ] && [ "$got" != "$a" ]
