/* Values held in registers while the operator that reads them is generated, in functions
   whose frame takes HL, so that a pointer needing DE finds every pair busy. */
/* crun settings: default, a12+nc, d16+nc+nq, a12+nc+nq, a12+asm+nc */
char gc = 7;
char gc1 = 3;
unsigned char guc = 200;
unsigned gu = 0x1234u;
unsigned *pu = &gu;
char gac[4] = {1, 2, 3, 4};
char *pc = gac;
unsigned char gk = 2;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; } gs = {5, 179, 14069, 59221u}, *ps = &gs;
int stored_sum;
char stored_c;
int shifted;
int compound_and;
char compound_c;
int la_diff;
char la_c;
unsigned char gauc[2] = {3, 4}, *puc = gauc;
unsigned long gul1 = 123456UL;
long long_sum;

void through_pointer(void) {
    unsigned char la[4];
    /* The stored byte waits in E while the pointer is moved into DE. */
    stored_sum = (int)(la - la) + (*pc = (guc ^ 0u));
    stored_c = gac[0];
    la_diff = (la - la) * (ps->fc = (guc + gc));
    la_c = gs.fc;
}

void shift_count(void) {
    unsigned char vuc = 2;
    /* The count of the inner shift waits in B, its pair's twin C holding the outer count. */
    shifted = ((vuc + guc) - (*pu << gc1)) << (gk - 1);
}

void compound_store(void) {
    unsigned vu = 9;
    char vc = 6;
    /* The added value waits in a register while the destination's pointer is made usable. */
    compound_and = ((++vu) != (gs.fi + 1)) & (gac[gk] += (gc1 = vc));
    compound_c = gac[2];
}

void long_waiting(void) {
    int vi = 1;
    /* The sum's left waits in AX:BC; the or's left, pushed while the right reads memory,
       finds its pair taken by the right when it comes back. */
    long_sum = (gul1 >> 4) + ((ps->fuc >>= 1) | (vi + *puc));
}

void main(void) {
    through_pointer();
    long_waiting();
    shift_count();
    compound_store();
}

/* expect stored_sum: int = 200 - 256 */
/* expect stored_c: char = 200 - 256 */
/* expect la_diff: int = 0 */
/* expect la_c: char = 207 - 256 */
/* expect shifted: int = ((202 + 65536 - (0x1234 << 3)) << 1) - 65536 */
/* expect compound_and: int = 1 */
/* expect compound_c: char = 9 */
/* expect long_sum: long = (123456 >> 4) + ((179 >> 1) | (1 + 3)) */
