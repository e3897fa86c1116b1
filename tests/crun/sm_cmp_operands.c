/* Static model: relations whose operands come through pointers (in HL and DE), array
   elements, structure members, locals in the work and common areas, a pointer in DE, computed
   values in registers, relations inside arithmetic and as operands of other relations. */
struct P { int x; unsigned char k; signed char s; };
struct P pa = { -300, 200, -2 }, pb = { 300, 100, 2 };
struct P *pp = &pa, *qp = &pb;
int arr[4] = { -1, 0, 1, 0x7FFF };
unsigned uarr[3] = { 0xFFFF, 0x8000, 1 };
signed char carr[3] = { -128, 0, 127 };
int *ip = &arr[0], *jp = &arr[3];
int i1 = 1, i2 = 2, im = -1;
unsigned char k3 = 3;
int r[40];
/* expect r: int[40] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 3, 2, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 2, 1, 1, 1, 0, 1, 5, 1, 1, 1} */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+ncnl, a12+sm4+nq, a12+sm16, d16+sm16+nc, a12+sm+asm, smoptions, a12, d16 */
void main(void)
{
    int a = -5, b = 7;
    register int rv = 0x8000;
    unsigned char lk = 0xF0;
    signed char lc = -3;
    register int *dp = &arr[2];
    r[0] = *ip < *jp;
    r[1] = pp->x > qp->x;
    r[2] = pp->k > qp->k;
    r[3] = pp->s < qp->s;
    r[4] = arr[1] == arr[2];
    r[5] = uarr[0] > uarr[1];
    r[6] = carr[0] < carr[2];
    r[7] = a < b;
    r[8] = a > b;
    r[9] = rv < 0;
    r[10] = rv != 0x8000 - 1;
    r[11] = lk < 0x80;
    r[12] = lc < 0;
    r[13] = (a + b) > (i1 - i2);
    r[14] = (a < b) + (b > a) * 2;
    r[15] = (i1 < i2) + (i2 <= i2) + (im >= i1);
    r[16] = (a < b) == (i1 < i2);
    r[17] = (a < b) != (i1 < i2);
    r[18] = (a < b) < (i2 + 0);
    r[19] = ip < jp;
    r[20] = &arr[1] > &arr[0];
    r[21] = *ip == *(jp - 3) + 1;
    r[22] = arr[k3] == 0x7FFF;
    r[23] = uarr[i2] <= uarr[i1];
    r[24] = -a < -b;
    r[25] = ~a > a;
    r[26] = (a & 0xFF) == 0xFB;
    r[27] = (unsigned)a > 0x8000;
    r[28] = (signed char)lk > 0;
    r[29] = (unsigned char)lc == 0xFD;
    r[30] = (lk > 0) + (lc < 0);
    r[31] = !(a == b) + !(rv);
    r[32] = *dp > *ip;
    r[33] = *dp == 1;
    r[34] = !*dp;
    r[35] = *dp && *ip;
    r[36] = (*dp < *jp) ? 5 : 6;
    r[37] = *dp != 0;
    r[38] = carr[0] < 0;
    r[39] = *ip < *dp;
}
