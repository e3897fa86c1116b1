/* Static model: relations of less common operands: function designators and pointers to
   functions against 0, addresses and string literals, arrays, bit-fields through a pointer,
   enumeration constants, casts, constants at the limits of the other operand's type,
   short-direct variables, relations of relations and bits, comma and ?: operands,
   assignments inside && and a postfix increment; signed against unsigned chars as
   conditions. */
int i = 5, t = 3, k0 = 0, k2 = 2, t1, t2;
unsigned u = 0x8000;
signed char c = -1;
unsigned char uc = 200;
int a[3] = { 10, 20, 30 };
int *p = &a[1];
char *cp = (char *)&a[0];
void (*fp)(void);
struct S { int x; unsigned f1 : 1; unsigned f4 : 4; } s = { 7, 1, 9 }, *sp = &s;
bit b;
sreg int si = -2;
sreg signed char sc = -56;
enum E { A = -3, B } e = A;
int res[41];
/* expect res: int[41] = {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 6, 1, 2, 2, 1} */
/* expect t1: int = 1 */
/* expect t2: int = 0 */
/* crun settings: a12+sm+nc, a12+sm+ncnl, a12+sm4+nc+nq, d16+sm16+nc, smoptions+nc, a12+nc, d16+nc */
void main(void)
{
    b = 1;
    res[0] = fp == 0;
    res[1] = main != 0;
    res[2] = &i == p;
    res[3] = "abc" != cp;
    res[4] = a == p;
    res[5] = !a;
    res[6] = !fp;
    res[7] = s.f4 > 3;
    res[8] = sp->f1 == 1;
    res[9] = sp->f4 && s.f1;
    res[10] = !s.f4;
    res[11] = e == A;
    res[12] = e < 0;
    res[13] = (char)i == c;
    res[14] = (unsigned char)u < 1;
    res[15] = u >= 0;
    res[16] = uc > 255;
    res[17] = c < 128;
    res[18] = i < 32767;
    res[19] = cp < (char *)p;
    res[20] = si < i;
    res[21] = sc == uc;
    res[22] = *p == *(p + 1);
    res[23] = a[k2] < a[k0];
    res[24] = b == (i < t);
    res[25] = (i < t) < b;
    res[26] = (t1 = i < u) && (t2 = c > uc);
    res[27] = i ? (c ? 1 : 2) : (uc ? 3 : 4);
    res[28] = (k0, c) < (k0, uc);
    res[29] = -i < ~u;
    res[30] = !!i;
    res[31] = !(i < t) || !(u > t);
    res[32] = ((i < t) ? p : (int *)cp) == 0;
    res[33] = 0 == (i & 4);
    res[34] = (i & 0x8000) != 0;
    res[35] = i++ < k2;
    res[36] = i;
    res[37] = (c < uc) ? 1 : 2;
    res[38] = (uc < c) ? 1 : 2;
    res[39] = (c >= uc) ? 1 : 2;
    res[40] = (sc != uc) ? 1 : 2;
}
