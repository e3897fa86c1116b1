/* A postfix ++ or -- on a word whose value waits while the other operand is computed (a
   compound assignment, a call's argument conversions): its restoring exchange and inverse
   step were dropped when that operand's code released a node, so the product read the
   stepped value with its bytes exchanged. */
int r[6];
char cg = 5;
int gi = 40;
int *gp = &r[2];
int twice(int x) { return 2 * x; }
void calc(unsigned p1, int p2) {
    char vc = 69;
    unsigned vu = 300;
    r[0] = (p1--) * (vc -= 1);
    r[1] = (vu++) * (cg += 1) + p1;
    r[3] = (gi--) * (vc -= 2) + (p2++ - twice(cg));
    r[4] = (int)(gp++ - &r[0]) * (cg *= 2);
    r[5] = gi + p2 + vu;
}
void main(void) { calc(3, 4); }
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+ncnl, b48+nc, a12+asm+nc, a12, a12+sm+nc */
/* expect r: int[6] = {3 * 68, 300 * 6 + 2, 0, 40 * 66 + (4 - 12), 2 * 12, 39 + 5 + 301} */
