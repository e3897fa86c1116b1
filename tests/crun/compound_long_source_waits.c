/* A compound assignment through a pointer whose right side is a long left in registers
   (a ?: of longs, or ++ of a long with its words swapped by the store): loading the
   destination through AX must not lose the right side. A narrower destination is widened
   to the long first (int %= unsigned long), as C's conversions say. */
unsigned char guc0 = 0;
int gai[4] = {-396, 11083, 4466, -24866};
char gac[4] = {-100, 50, 3, 4};
unsigned gau[4] = {40000u, 2u, 3u, 4u};
long gal[4] = {454761243L, 1012119782L, 826462L, -1981244037L};
int *pi = gai + 3;
char *pc = gac + 1;
unsigned *pu = gau + 2;
long gl0 = -2018852519L;
unsigned long gul0 = 2619364683UL;
long gl1 = 100003L, gl2 = 6L;
int gk = 1;
unsigned char gk2 = 2;
int r0, r1, r2, r3;
char r4;
unsigned r5;
long r6, r7;
char r8;
/* expect r0: int = -22231 */
/* expect r1: int = 1 */
/* expect r2: int = -17444 */
/* expect r3: int = -303 */
/* expect r4: char = -100 */
/* expect r5: unsigned = 40000 */
/* expect r6: long = 118066 */
/* expect r7: long = 7 */
/* expect r8: char = 50 */
/* expect guc0: unsigned char = 6 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+ncnj */
void main(void)
{
    /* -396 as unsigned long is 4294966900: % 2619364683 leaves 1675602217 (low word A929H). */
    pi[-3] %= (gk ? ((guc0++), gul0) : (gl0 / gl1));
    r0 = gai[0];
    gai[0] = -396;
    pi[-3] /= (gk ? ((guc0++), gul0) : (gl0 / gl1));
    r1 = gai[0];
    gai[0] = -396;
    /* -396 * 100003 = -39601188, low word BBDCH. */
    pi[-3] *= (gk ? ((guc0++), gl1) : (gl0 / gl1));
    r2 = gai[0];
    gai[0] = -396;
    pi[-3] += (gk ? ((guc0++), gl2 + 87L) : gl1);
    r3 = gai[0];
    pc[-1] %= (gk ? ((guc0++), gl1) : (gl0 / gl1));
    r4 = gac[0];
    pu[-2] %= (gk ? ((guc0++), gl1) : (gl0 / gl1));
    r5 = gau[0];
    /* 826462 / 7 */
    r8 = (char)(gal[gk2] /= (++gl2));
    r6 = gal[2];
    r7 = gl2;
}
