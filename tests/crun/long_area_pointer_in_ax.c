/* A long read through a pointer that is loaded into AX, placed in the run-time argument area
   for a library call (negation, complement) while other values wait in BC and DE and HL is
   the frame pointer: the pointer moves to DE before AX is saved, so the value popped back
   after the load is the one that was saved. */
unsigned long gul1 = 254UL;
unsigned long *qul = &gul1;
char gc1 = (char)-1;
char *qc = &gc1;
struct rec { char fc; int fi; long fl; };
struct rec gs = {(char)-20, 19600, (-1124239791L)}, *ps = &gs;
long r0, r1;
unsigned long r2, r3;
/* expect r0: long = 1 */
/* expect r1: long = 254 */
/* expect r2: unsigned long = 1124239789 */
/* expect r3: unsigned long = 1124239535 */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc */
void f(void)
{
    char vc = (char)6;
    unsigned vu = 0u;
    long vl = 828846159L;
    r0 = ((vl != 0) % ((vc * vu) - (-(*qul))));
    r1 = ((vl != 0) * ((vc * vu) - (-(*qul))));
    gul1 = 4294967295UL;
    r2 = ((*qc - 1) - (*qul - ~ps->fl));
    gul1 = 254UL;
    r3 = ((*qc - 1) - (*qul - -ps->fl));
}
void main(void)
{
    f();
}
