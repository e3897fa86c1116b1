/* A word claimed while every pair is taken: HL is the frame pointer (a local array), a
   variable shift count waits alone in B (evaluated before the shifted value) and the left
   operand of * or - in DE is the current operator's; the pointer of the right operand,
   loaded in AX, needs DE. The pair holding only the count is pushed (the count comes back
   for the shift) instead of giving up with E0105. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc, b48+nc */
unsigned char guc0 = 36;
int gi0 = 17002;
unsigned char gauc[4] = {108, 53, 13, 231};
unsigned char *puc = gauc + 1;
int *qi = &gi0;
int gk1 = 1;
unsigned r0, r1;
unsigned r2;
void calc(unsigned p1)
{
    unsigned la[2] = {53410u, 256u};
    r0 = (((52169u % guc0) * ((int)(*qi))) << ((gauc[gk1] ^ (puc[-1] == p1)) & 15));
    r1 = (((52169u / guc0) * (*qi)) >> ((gauc[gk1] ^ (puc[-1] != p1)) & 15));
    r2 = (((unsigned)(((int)la[1] % guc0) - (*qi))) << ((gauc[gk1] | (puc[0] == p1)) & 15));
}
void main(void)
{
    calc(2);
}
/* expect r0: unsigned = 33344 */
/* expect r1: unsigned = 3743 */
/* expect r2: unsigned = 45888 */
