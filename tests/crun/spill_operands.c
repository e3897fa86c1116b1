/* Values spilled while an operator is generated, in functions whose frame holds HL.
   - A compare whose left is moved into AX while its right sits there, every other pair
     busy: an older value (the left of the enclosing &) is spilled, never the right.
   - A statement whose spilled value its release could not bring back: the next statements
     start with every register free and the stack as it was. */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
int c1, c2, c3;
unsigned f13, f20, f22;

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

void main(void)
{
    compare(0, 200, 0, 5UL);
    statements(-1, 255, 0, 32483u, -1287362086L, 32767UL);
}
/* expect c1: int = 1 */
/* expect c2: int = 0 */
/* expect c3: int = 1 */
/* expect f13: unsigned = 0 */
/* expect f20: unsigned = 285 */
/* expect f22: unsigned = 1 */
