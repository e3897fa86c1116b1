/* Long library results (products and quotients) waiting while the other operand, an int,
   char, unsigned char or unsigned int, is widened for the next library call, on either side. */
long gl = 100000L, gm = 3L;
unsigned long gu = 4000000000UL;
int gi = -18;
char gc = -5;
unsigned char guc = 200;
unsigned gw = 50000u;
long l1, l2, l3, l4, l5, l6;
unsigned long u1, u2;
void main(void)
{
    l1 = gl * gm * gi;
    l2 = gl * gm / gc;
    l3 = gl * gm % guc;
    l4 = gi * (gl * gm);
    l5 = (gl / gm) & gi;
    l6 = gc - gl * gm;
    u1 = gu / gm * gw;
    u2 = gw * (gu / gm);
}
/* expect l1: long = -5400000 */
/* expect l2: long = -60000 */
/* expect l3: long = 0 */
/* expect l4: long = -5400000 */
/* expect l5: long = 33333 & -18 */
/* expect l6: long = -300005 */
/* expect u1: unsigned long = (1333333333 * 50000) & 0xFFFFFFFF */
/* expect u2: unsigned long = (1333333333 * 50000) & 0xFFFFFFFF */
