/* Values spilled while an operator is generated, in functions whose frame holds HL.
   - A compare whose left is moved into AX while its right sits there, every other pair
     busy: an older value (the left of the enclosing &) is spilled, never the right.
   - A statement whose spilled value its release could not bring back: the next statements
     start with every register free and the stack as it was.
   - A long left operand of a library call spilled while its right was computed (a compare
     in AX), whose release found AX taken: it comes back before the call reads it.
   - A word ?: whose value is in AX while AX, BC and DE are saved around it (HL the frame):
     it waits in an argument word while they come back. */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
int c1, c2, c3;
unsigned f13, f20, f22;
unsigned long w1, w2;
long w3, w4, w5;
unsigned q1, q2;

void compare(signed char vsc, unsigned char vuc, int vi, unsigned long pul)
{
    c1 = (!vsc) & ((vi <= pul) < vuc);
    c2 = (!vsc) & ((vi <= pul) > vuc);
    c3 = (vsc + 1) | ((vi > pul) == (vuc > 1));
}

void statements(signed char psc, unsigned char puc, int pi, unsigned pu, long pl,
                unsigned long pul)
{
    signed char vsc = 0;
    unsigned char vuc = 255;
    int vi = 32767;
    long vl = -1349214626L;
    f13 = (!vsc) & ((vi <= pul) < (!vuc));
    f20 = ((2u & (vi - vuc)) - ((psc ? pu : psc) * (-pul)));
    f22 = (((signed char)-45 != (-pul)) ^ ((puc || vi) == vl));
}

void waiting(signed char psc, unsigned vu, signed char vsc, unsigned long vul, unsigned char puc,
             long pl, unsigned char vuc, int vi)
{
    w1 = (((vul ? 180 : vu) != 4294967054UL) ^ (((long)vsc) + ((unsigned char)255 <= psc)));
    w2 = ((vul != 4294967054UL) ^ (((long)vsc) + (255 <= psc)));
    w3 = (((vuc + puc) * (unsigned char)255) ^ ((pl ^ (-67L)) / (vi >= (signed char)0)));
    w4 = ((vuc + puc) ^ ((pl ^ (-67L)) / (vi >= 0)));
    w5 = ((vuc + puc) ^ (pl / (vi >= 0)));
}

void quest(signed char psc, int pi, unsigned char vuc, int vi)
{
    q1 = (((pi + psc) | ((long)63465u)) * ((255u != vuc) | (vi ? (signed char)106 : 22934)));
    q2 = ((pi | 63465L) * ((255u != vuc) | (vi ? 106 : 22934)));
}

void main(void)
{
    compare(0, 200, 0, 5UL);
    statements(-1, 255, 0, 32483u, -1287362086L, 32767UL);
    waiting(-128, 0u, 56, 65536UL, 1, -1L, 0, 0);
    quest(-68, -4133, 107, -6144);
}
/* expect c1: int = 1 */
/* expect c2: int = 0 */
/* expect c3: int = 1 */
/* expect f13: unsigned = 0 */
/* expect f20: unsigned = 285 */
/* expect f22: unsigned = 1 */
/* expect w1: unsigned long = 57 */
/* expect w2: unsigned long = 57 */
/* expect w3: long = 0xBD */
/* expect w4: long = 0x43 */
/* expect w5: long = -2 */
/* expect q1: unsigned = 65429 */
/* expect q2: unsigned = (-5 * 107) & 0xFFFF */
