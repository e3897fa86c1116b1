/* The value of an assignment to a bit-field that lies in the second byte of its unit, from
   another field, through a pointer or an indexed element (reached through DE): the store
   leaves DE on the field's byte, and the value is read back from the field, not from the
   byte after it. Fields of 1, 5 and 7 bits; a constant source and a first-byte field beside. */
/* crun settings: default, a12+nq, d16, a12+asm, smdefault, a12+sm+nq, a12+sm4, d16+sm+nq */
struct S {
    unsigned int f0 : 10;
    unsigned int f1 : 9;
    unsigned int f2 : 2;
    unsigned int f3 : 5;
    unsigned int f4 : 4;
    unsigned int f5 : 7;
    unsigned int f6 : 1;
};
struct S po = { 546, 46, 2, 21, 6, 100, 1 };
struct S t[2] = { { 1, 2, 3, 4, 5, 6, 0 }, { 1023, 300, 1, 30, 9, 77, 1 } };
struct S *gp = &po;
unsigned r[8], alone;
struct S after[3];

void single(void)
{
    alone = (gp->f3 = gp->f0);
}

void fields(int i)
{
    r[0] = (gp->f3 = gp->f0);
    r[1] = (gp->f5 = gp->f1);
    r[2] = (gp->f6 = gp->f2);
    r[3] = (gp->f3 = 9);
    r[4] = (t[i].f3 = t[i].f1);
    r[5] = (t[i].f5 = t[i].f0);
    r[6] = (t[i].f6 = t[i].f0);
    r[7] = (gp->f4 = gp->f5);
    after[0] = po;
    after[1] = t[0];
    after[2] = t[1];
}

void main(void)
{
    single();
    fields(1);
}

/* 546 & 31 = 2, 46 & 127 = 46, 2 & 1 = 0; 300 & 31 = 12, 1023 & 127 = 127 */
/* expect alone: unsigned = 546 & 31 */
/* expect r: unsigned[8] = 2, 46, 0, 9, 12, 127, 1, 14 */
/* the structures as words: f0; f1, f2 << 9, f3 << 11; f4, f5 << 4, f6 << 11 */
/* expect after: {unsigned, unsigned, unsigned}[3] = {546, 19502, 750}, {1, 9730, 101}, {1023, 25388, 4089} */
