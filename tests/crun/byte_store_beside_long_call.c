/* A byte stored through a pointer while a long call result waits for the operator around
   it: v = f8(3) & (*p = (g_27 += 4)). The byte computed first must not be pushed under the
   long the pointer's register pushes (the store took the pointer's high byte). Also through
   a pointer parameter, with an int call result and a long pending on the other side. */
/* crun settings: default, a12+nc */
signed char g_27 = 9, g_70 = -9, g_71 = 1;
unsigned char gu = 0x80;
static long f8(int p) { return p; }
static long g8(long p) { return p * 3; }
long v, v2, v3;
signed char r70, r71;
unsigned char ru;
/* expect r70: signed char = 13 */
/* expect v: long = 1 */
/* expect r71: signed char = 17 */
/* expect v2: long = (300 * 3) | 17 */
/* expect ru: unsigned char = 0x85 */
/* expect v3: long = 0x12345678L ^ 0x85 */

static void through(signed char *q, unsigned char *u)
{
    v2 = g8(300) | (*q = (g_27 += 4));
    v3 = f8(0x5678) + 0x12340000L ^ (*u = gu + 5);
}

void main(void)
{
    signed char *p = &g_70;
    v = f8(3) & (*p = (g_27 += 4));
    r70 = g_70;
    through(&g_71, &gu);
    r71 = g_71;
    ru = gu;
}
