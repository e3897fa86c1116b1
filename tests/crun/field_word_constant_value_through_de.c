/* A field across the two bytes of its unit, reached through DE, given a constant by a
   compound assignment whose value is used (x %= 1u, x &= 0, x *= 0u, x = 9 and the like):
   the store writes the word upwards and DE must come back onto the unit before the value is
   read from the field; releasing the spent constant dropped that move, and the value came
   from the byte after the field. */
/* crun settings: default, a12+nq, a12+qj, a12+ql1, d16+nq, b48+nq, a12+asm+nq, a12+sm, a12+sm+nq */
struct S {
    unsigned int f0 : 4;
    unsigned int f1 : 8;
    unsigned int f2 : 2;
    unsigned int f3 : 2;
    unsigned int f4 : 7;
};
struct S ro = { 3, 32, 1, 2, 77 };
struct S t[2] = { { 1, 2, 3, 1, 5 }, { 15, 255, 3, 3, 127 } };
unsigned r[6];
struct S after[3];

void through(struct S *q, int i)
{
    r[0] = (q->f1 %= 1u);
    r[1] = (t[i].f1 &= 0);
    r[2] = (q->f1 *= 0u);
    r[3] = (t[i].f1 = 9);
    r[4] = (q->f1 |= 0xFF);
    r[5] = (t[i].f4 %= 1u);
}

void main(void)
{
    through(&ro, 1);
    after[0] = ro;
    after[1] = t[0];
    after[2] = t[1];
}

/* expect r: unsigned[6] = 0, 0, 0, 9, 255, 0 */
/* the structures as words: f0, f1 << 4, f2 << 12, f3 << 14; f4 */
/* expect after: {unsigned, unsigned}[3] = {3 | 255 << 4 | 1 << 12 | 2 << 14, 77}, {1 | 2 << 4 | 3 << 12 | 1 << 14, 5}, {15 | 9 << 4 | 3 << 12 | 3 << 14, 0} */
