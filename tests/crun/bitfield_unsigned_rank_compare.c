/* An unsigned int bit-field of 16 bits ranks as unsigned int: an int compared with it is
   taken unsigned, so 1 <= f holds for a field that holds FC20H (it was compared as -992 and
   gave 0; random bit-field program 507). Narrower fields promote to int. */
/* crun settings: default, a12+nc, smdefault */
struct S0 {
    unsigned int f0 : 16;
    unsigned int f1 : 3;
    unsigned int f2 : 16;
    int f3;
};
struct S0 g = {-992, 5, -7724, 0x2105};
int k = 1, m = -1;
int r1, r2, r3, r5;
unsigned r6;
/* expect r1: int = 1 */
/* expect r2: int = 0 */
/* expect r3: int = 1 */
/* expect r5: int = 1 */
/* expect r6: unsigned = 0xFC20 - 0xE1D4 */
void main(void)
{
    r1 = (k && g.f1) <= g.f0;
    r2 = m < g.f2;
    r3 = g.f0 < m;
    r5 = ((k != 0) <= g.f0) && g.f2 > 0;
    r6 = g.f0 - g.f2;
}
