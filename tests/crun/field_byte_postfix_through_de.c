/* A postfix ++ or -- of an 8-bit field in the second byte of its unit, reached through DE
   (an indexed element, a pointer): the load leaves DE on the field's byte and the byte is
   stored there; the old value is read back from the unit, not from the byte after the
   field (the field before, a whole-word field, a prefix step and a compound assignment
   beside it). */
/* crun settings: default, a12+nc, a12+nq, d16+nc, b48+nc, a12+asm+nc, a12+qx1, a12+sm, a12+sm+nq */
struct S {
    unsigned int f0 : 8;
    unsigned int f1 : 8;
    unsigned int f2 : 16;
};
struct S t[3] = { { 154, 86, 3037 }, { 193, 139, 62686u }, { 71, 45, 31985 } };
struct S g = { 1, 50, 0x1234 };
struct S *gp = &t[1];
unsigned r[9];
struct S after[2];

void steps(int i)
{
    r[0] = t[i].f1--;
    r[1] = ++t[i].f1;
    r[2] = g.f1++;
    r[3] = --g.f1;
    r[4] = gp->f1--;
    r[5] = (t[i].f1 += 3);
    r[6] = t[i].f0++;
    r[7] = t[i].f2--;
    r[8] = gp->f1++;
    after[0] = t[i];
    after[1] = *gp;
}

void main(void)
{
    steps(0);
}

/* expect r: unsigned[9] = 86, 86, 50, 50, 139, 89, 154, 3037, 138 */
/* expect after: {char, char, unsigned}[2] = {155, 89, 3036}, {193, 139, 62686} */
