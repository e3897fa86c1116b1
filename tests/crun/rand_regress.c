/* Wrong results the random-expression programs found, cut down to the operators at fault,
   with chars promoted as C does (the -q letters without c).
   - A word compare whose right operand is already in AX: the left's bytes are compared
     with A, so the relation is not turned round.
   - A long library call whose right operand comes back in the low argument area while a
     long waits in AX:BC: AX, which the right's high word takes, is freed first.
   - A long ?: whose value ends in AX:BC while a saved pair waits on the stack: the value
     leaves the saved pairs before they come back, and its move from B:C:D:E into an
     argument area keeps the value waiting in AX.
   - A signed char in an ordered relation with an unsigned constant compares unsigned (the
     char converted to unsigned int), not as a signed byte against the constant.
   - An unsigned char minus an int or unsigned int is a word subtraction, not a byte one.
   - A long library operator whose left came back into the upper argument area while its
     right waits in AX:BC: the left is copied to the low area before the right's low word
     takes _@RTARG4.
   - A long library call that saves a word waiting in the upper argument area while its
     placement spills a long from AX:BC: the long comes back before the saved word is popped
     (the word was popped from the long's place on the stack). */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
int gi0 = 0, gim5 = -5;
unsigned char guc0 = 0, guc10 = 10;
unsigned gu1 = 34399u;
long gl1000 = 1000;
unsigned long gul0 = 0x12345678, gul1 = 0x01010101;

int c1, c2, c3, c4, c5, c6;
unsigned long d1;
long d2;
signed char gscm1 = -1, gsc0 = 0;
long gl128 = 128, glm5 = -5;
long e1, e2, e3, e4;
int u1, u2, u3, u4, u5;
int gi300 = 300;
unsigned char guc255 = 255;
long glbig = -1801819986L;
float gfz = 0.0f;
unsigned long n1, n2;
int n3;
unsigned w1;
int w2;
unsigned long w3;
long w4;
unsigned long gulx = 2913840722UL;
unsigned gux = 11936u;
int k1, k2, k3;
unsigned long k4;
unsigned gux2 = 65535u;
long glx = 1222186310L, glx2 = 1298811161L;
unsigned long gulx1 = 1UL;
long k5;
unsigned long k6;

void main(void)
{
    c1 = gu1 > (gi0 ^ guc0);
    c2 = gu1 < (gi0 ^ guc0);
    c3 = gu1 >= (gi0 ^ guc0);
    c4 = gu1 <= (gi0 ^ guc0);
    c5 = gim5 > (gi0 ^ guc0);
    c6 = gim5 <= (gi0 | guc10);
    d1 = (gul0 - gul1) + (gl1000 / guc10);
    d2 = (gl1000 - gul1) - (gul0 / guc10);
    e1 = (gim5 > gi0) | (gscm1 ? 5L : 7L);
    e2 = (gi0 > gim5) | (gsc0 ? gl128 : glm5);
    e3 = (gi0 < gim5) + (gscm1 ? gl128 : glm5);
    e4 = gim5 ^ (gscm1 ? glm5 : gl128);
    u1 = 28u < gscm1;
    u2 = gscm1 > 28u;
    u3 = gscm1 <= 100UL;
    u4 = gscm1 < 5;
    u5 = gsc0 >= 0u;
    w1 = guc10 - gu1;
    w2 = guc10 - gi300;
    w3 = guc10 - gu1;
    w4 = guc10 - gi300;
    /* The logical not of a long or float answers in AX: a long waiting there (the left
       operand, in AX:BC) moves away first. */
    n1 = (63723UL + guc255) ^ (!glbig);
    n2 = (63723UL + guc255) ^ (!gfz);
    n3 = gi300 > ((63723UL + guc255) ^ (!glbig));
    k1 = (gulx | gux) > (gulx + (signed char)25);
    k2 = (gulx | gux) <= (gulx + 25);
    k3 = (gulx ^ gux) < (gulx + gux);
    k4 = (gulx | gux) - (gulx + 25);
    k5 = (((int)(gux2 & glx)) ^ ((gulx1 + (unsigned char)248) - (gux2 - glx2)));
    k6 = (((int)(gux2 & glx)) + ((gulx1 + 248) - (gux2 - glx2)));
}

/* expect c1: int = 1 */
/* expect c2: int = 0 */
/* expect c3: int = 1 */
/* expect c4: int = 0 */
/* expect c5: int = 0 */
/* expect c6: int = 1 */
/* expect d1: unsigned long = 0x11335577 + 100 */
/* expect d2: long = 1000 - 0x01010101 - 0x12345678 / 10 */
/* expect e1: long = 5 */
/* expect e2: long = -5 */
/* expect e3: long = 128 */
/* expect e4: long = 0 */
/* expect u1: int = 1 */
/* expect u2: int = 1 */
/* expect u3: int = 0 */
/* expect u4: int = 1 */
/* expect u5: int = 1 */
/* expect w1: unsigned = 65536 + 10 - 34399 */
/* expect w2: int = -290 */
/* expect w3: unsigned long = 65536 + 10 - 34399 */
/* expect w4: long = -290 */
/* expect n1: unsigned long = 63978 */
/* expect n2: unsigned long = 63979 */
/* expect n3: int = 0 */
/* expect k1: int = 1 */
/* expect k2: int = 0 */
/* expect k3: int = 1 */
/* expect k4: unsigned long = 0xADADAEF2 - 0xADADAE6B */
/* expect k5: long = 5446 ^ (249 - (65535 - 1298811161)) */
/* expect k6: unsigned long = 5446 + 249 - (65535 - 1298811161) */
