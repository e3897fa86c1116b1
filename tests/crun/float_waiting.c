/* Long and float library results meeting in compares and sums (each side's result waits
   while the other is computed or converted), and a float sum waiting on the stack while an
   int sum is computed and widened for the product. */
float gf = 3.0f, gg = -0.75f;
long gl = 100000L, gm = 3L;
int gi = -18;
unsigned char guc = 200;
int c1, c2, c3, c4;
float f1, f2, f3, f4;
long l1;
void main(void)
{
    c1 = gl * gm < gf;
    c2 = gf * gg < gl * gm;
    c3 = gl * gm > gf * gg;
    c4 = gi * gf < gl / gm;
    f1 = gl * gm + gf;
    f2 = gf * gg + gl * gm;
    f3 = (gf + gg) * (gi + guc);
    f4 = gl * gm * gf;
    l1 = gl * gm + (long)gf;
}
/* expect c1: int = 0 */
/* expect c2: int = 1 */
/* expect c3: int = 1 */
/* expect c4: int = 1 */
/* expect f1: float = 300003.0 */
/* expect f2: float = 299997.75 */
/* expect f3: float = 409.5 */
/* expect f4: float = 900000.0 */
/* expect l1: long = 300003 */
