/* Library results waiting in the argument area while the other operand is converted for them:
   an int, unsigned int, char, unsigned char, long, unsigned long or bit converted to float
   next to a float product or quotient on either side; ints and chars widened next to a long
   product; floats converted to long next to a long product; floats compared with converted
   integers; two library results meeting, the left one waiting in AX:BC while a char is
   widened for the right one. (Kept small: the float library nearly fills the code below the
   callf area.) */
float gf = 3.0f, gg = -0.75f, gh = 10.0f;
int gi = -18;
unsigned gu = 40000u;
char gc = -5;
unsigned char guc = 200;
long gl = 100000L, gm = 3L;
unsigned long gul = 3000000000UL;
bit gb;

float f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16;
long l1, l2, l3, l4, l5, l6;
int c1, c2, c3, c4, c5, c6;

void main(void)
{
    gb = 1;
    f1 = gf * 2 + gi;
    f2 = gi + gf * 2;
    f3 = gf * 2 - gi;
    f4 = gi - gf * 2;
    f5 = gf * 2 + gu;
    f6 = gu * (gf * gg);
    f7 = gf * 2 + gc;
    f8 = guc - gf * 2;
    f9 = gf * 2 + gl;
    f10 = gl / (gf * 2);
    f11 = gf * 2 + gul;
    f12 = gh / gf * 3 + gb;
    f13 = gi / (gf * 2);
    f14 = gf * gg + gh * gf;
    f15 = (gf + gg) * gi + gc * gh;
    f16 = gf * 2 * gi;
    l1 = gl * gm + gi;
    l2 = gi + gl * gm;
    l3 = gl * gm + gc;
    l4 = guc + gl * gm;
    l5 = gl * gm + (long)(gf * gg * 4);
    l6 = (long)(gh * gf) + gl * gm;
    c1 = gf * 2 > gi;
    c2 = gi < gf * 2;
    c3 = gf * 2 < gl;
    c4 = gl > gf * gh;
    c5 = gf * gg == gc + 2.0f + gg;
    c6 = (gf * 2 != gi) + (gf * gg < gc) * 2;
}
/* expect f1: float = -12.0 */
/* expect f2: float = -12.0 */
/* expect f3: float = 24.0 */
/* expect f4: float = -24.0 */
/* expect f5: float = 40006.0 */
/* expect f6: float = -90000.0 */
/* expect f7: float = 1.0 */
/* expect f8: float = 194.0 */
/* expect f9: float = 100006.0 */
/* expect f10: float = 16666.666015625 */
/* expect f11: float = 3000000000.0 */
/* expect f12: float = 11.0 */
/* expect f13: float = -3.0 */
/* expect f14: float = 27.75 */
/* expect f15: float = -90.5 */
/* expect f16: float = -108.0 */
/* expect l1: long = 299982 */
/* expect l2: long = 299982 */
/* expect l3: long = 299995 */
/* expect l4: long = 300200 */
/* expect l5: long = 299991 */
/* expect l6: long = 300030 */
/* expect c1: int = 1 */
/* expect c2: int = 1 */
/* expect c3: int = 1 */
/* expect c4: int = 1 */
/* expect c5: int = 0 */
/* expect c6: int = 1 */
