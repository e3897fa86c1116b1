/* Mixed chains around the float and long libraries: a long sum or product converted for a
   float product, char and int products beside float ones, a call's float result beside a long
   product, an unsigned long above 2^31 divided by a float, long quotients of int sums and
   float results converted to long and int beside integer operations. */
float gf = 3.0f, gg = -0.75f;
long gl = 100000L, gm = 3L;
unsigned long gu = 4000000000UL;
int gi = -18;
char gc = -5;
unsigned char guc = 200;
float f1, f2, f3, f4, f5;
long l1, l2, l3;
int i1;
static float half(float x) { return x / 2; }
void main(void)
{
    f1 = (gl + gm) * gf;
    f2 = gf * gg - gc * gi;
    f3 = half(gf) + gl * gm;
    f4 = (gc + 1) * (gf - gg);
    f5 = gu / gf;
    l1 = (gl * gm) / (gi + 20);
    l2 = gl * (gc + gm);
    l3 = (long)(gf * gl) - gl / gm;
    i1 = (int)(gf * gg * 4) + gi * gc;
}
/* expect f1: float = 300009.0 */
/* expect f2: float = -92.25 */
/* expect f3: float = 300001.5 */
/* expect f4: float = -15.0 */
/* expect f5: float = 1333333376.0 */
/* expect l1: long = 150000 */
/* expect l2: long = -200000 */
/* expect l3: long = 266667 */
/* expect i1: int = 81 */
