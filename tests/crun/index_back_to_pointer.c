/* A constant index that brings an address back to where it started: (la + 2)[-2] is la[0].
   The element is read through the pointer itself, leaving the operand already loaded
   beside it (the low byte of p in A) alone. */
unsigned char gauc[4] = {9, 241, 127, 255};
int gai[4] = {1000, -2000, 3000, -4000};
unsigned r0, r1, r2;
int r3;
/* expect r0: unsigned = 33393 */
/* expect r1: unsigned = 33384 */
/* expect r2: unsigned = 34393 */
/* expect r3: int = 2000 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc */
void f(unsigned p0, unsigned p1, unsigned p2, int p3)
{
    unsigned char la[4] = {0, 241, 127, 255};
    int li[4] = {1000, -2000, 3000, -4000};
    p0 -= (la + 2)[-2];
    p1 -= (gauc + 3)[-3];
    p2 += (li + 3)[-3];
    p3 += ((li + 1) - 1)[1] * -1;
    r0 = p0;
    r1 = p1;
    r2 = p2;
    r3 = p3;
}
void main(void)
{
    f(33393u, 33393u, 33393u, 0);
}
