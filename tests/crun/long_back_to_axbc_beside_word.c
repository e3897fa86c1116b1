/* A long that a conditional left in BC:DE moves back into AX:BC for an add or subtract of a
   constant while the word of the other operand waits in AX: the exchanges carry that word
   into DE, where it is then read (it was read from AX, which held the long's low word). */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc+nq, a12+nc+ql3, b48+nc */
long gl = -1902996281L;
unsigned long gul = 32767UL;
int gi = -300;
char gc = -99;
int r0, r1;
long r2;
char r3;

void waits(long p) {
    long vl = gl;
    unsigned long vul = gul;
    char vc = gc;
    int vi = gi;
    /* 0 <= 21UL - 256 */
    r0 = ((!vl) <= ((p ? (char)21 : vul) - ((--vc), 256)));
    /* 0 < 21UL - 0x10000 */
    r1 = ((!vl) < ((p ? (char)21 : vul) - ((--vc), 0x10000L)));
    /* -299 + (21 + 2) */
    r2 = ((vi + 1) + ((p ? (char)21 : vul) + ((vc -= 3), 2)));
    r3 = vc;
}

void main(void) {
    waits(2);
}

/* expect r0: int = 1 */
/* expect r1: int = 1 */
/* expect r2: long = -276 */
/* expect r3: char = -104 */
