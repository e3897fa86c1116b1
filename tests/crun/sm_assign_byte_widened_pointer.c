/* A byte in L assigned, widened to a word, behind a pointer that needs HL itself while every
   other pair is taken: the byte moves into the register of a pair that waits on the stack
   instead (it was pushed with HL and then read from HL as if still there: the pointer's own
   low byte was stored, or the tracker stopped with "freereg: Illegal register"). Runs in both
   models. */
/* crun settings: smoptions+nc, a12+sm, a12+nc */
unsigned char guc0 = 123;
unsigned char *quc = &guc0;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; };
struct rec gs = {-1, 128, -133, 65535u}, *ps = &gs;
int r1, r2, r3;
unsigned char u1, u2;

void calc(char p0)
{
    r1 = ((*quc) = (((int)p0) & (ps->fu = ps->fuc)));
    u1 = guc0;
    r2 = ((*quc) = (((int)p0) | (ps->fi = ps->fuc)));
}

void main(void)
{
    calc(88);  /* 88 & 128 = 0; 88 | 128 = 216 */
    u2 = guc0;
    calc(-1);  /* -1 & 128 = 128 */
    r3 = gs.fu;
}
/* expect r1: int = 128 */
/* expect u1: unsigned char = 128 */
/* expect r2: int = 255 */
/* expect u2: unsigned char = 216 */
/* expect r3: int = 128 */
/* expect guc0: unsigned char = 255 */
/* expect gs: {char, unsigned char, int, unsigned} = -1, 128, 128, 128 */
