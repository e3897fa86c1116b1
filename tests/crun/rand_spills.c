/* Random-program expressions whose waiting operand was spilled while the other side was
   computed, and whose register came back wrong or not at all (internal errors), reduced. */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
unsigned f_and, f_xor;
long f_or;
unsigned char f_cut, f_rem;
unsigned long gul = 0x12345678UL;
signed char gsc = -1;
long gl = 165535L;
unsigned gu = 3;
unsigned char f_loop;
long f_wide;
long gvl = 0x12345678L, gpl = 0x1000L;
unsigned long gpul = 5;
unsigned char gpuc = 200;

/* The long left waits in AX:BC while the right divides through the library: the release of
   its spill was refused half-way and left AX and BC claimed for nothing. */
void waiting_long(signed char psc, unsigned pu, long pl) {
    f_and = (pl >> 17) & ((psc >= 32767u) / (pu - 56504u));
    f_xor = (pl >> 17) ^ ((psc >= 32767u) / (pu - 56504u));
    f_or = (pl >> 3) | ((psc >= 32767u) / (pu - 56504u) + 6u);
}

/* The low byte of a library result waits in _@RTARG0 while the right divides through the
   library, which puts its left word there: the waiting byte was overwritten (and freed
   later as a byte of a pair held whole: C0104). */
void waiting_byte(void) {
    f_cut = (unsigned char)(~gul) + (gl / (gsc / gu));
    f_rem = (unsigned char)(-gul) % (gl / (gsc / gu));
}

/* A long sum waits in _@RTARG0-3 while the comparison's int is widened into that area: the
   compile spilled without end (each spill while releasing made one more entry to release),
   and the widened int, moved out of AX by that spill, was stored from AX all the same. */
void waiting_area(void) {
    f_loop = ((unsigned char)(gvl - gpl)) - ((gpul < gpuc) + (32767L + gpuc));
    f_wide = ((unsigned char)(gvl - gpl)) - ((signed char)(gpul < gpuc) + (32767L + gpuc));
}

void main(void) {
    waiting_long(-1, 56505u, 0x7FFFFFFFL);
    waiting_byte();
    waiting_area();
}

/* expect f_and: unsigned = 1 */
/* expect f_xor: unsigned = 0x3FFF ^ 1 */
/* expect f_or: long = 0x0FFFFFFF | 7 */
/* expect f_cut: unsigned char = (0x87 + 165535 / 21845) & 0xFF */
/* expect f_rem: unsigned char = 0x88 % (165535 / 21845) */
/* expect f_loop: unsigned char = (0x78 - (1 + 32767 + 200)) & 0xFF */
/* expect f_wide: long = 0x78 - (1 + 32767 + 200) */
