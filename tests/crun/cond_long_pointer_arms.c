/* Longs read through pointers in both arms of ?:: the pair that held the first arm's
   pointer is free again for the second arm, so the second arm saves nothing on the stack
   that the first arm's path would then take back (the locals kept beside the ?: show it). */
unsigned long gaul[4] = {931705789UL, 3630348102UL, 0UL, 2273075226UL};
unsigned long *pul = gaul + 2, *qul = gaul;
long gal[2] = {-5L, 70000L};
long *pl = gal;
int gk = 1, gz = 0;
unsigned long r0, r1, r5;
long r2;
int r3, r4;
/* expect r0: unsigned long = 2273075226 */
/* expect r1: unsigned long = 931705789 */
/* expect r2: long = 69995 */
/* expect r3: int = -12313 */
/* expect r4: int = 7 */
/* expect r5: unsigned long = 1 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+ncnj */
void f(unsigned long p0)
{
    int la[2] = {-12313, 7};
    r0 = gk ? pul[1] : *qul;
    r1 = gz ? pul[1] : *qul;
    r2 = (gk ? pl[1] : *pl) + (gz ? pl[1] : *pl);
    r5 = (gk ? pul[1] : *qul) > (31123 < (p0 <<= 11));
    r3 = la[0];
    r4 = la[1];
}
void main(void)
{
    f(2UL);
}
