/* A compound assignment to a long whose right side is a long left in registers (a ?: of
   longs, a call's result): loading the destination must not push the right side away from
   where the library routine reads it. Locals in the frame, a static and an element. */
/* crun settings: default, a12+nc, d16+nq */
long gl1 = 5L, gal[3] = {1000L, -2000L, 3000L};
unsigned long gul = 4000000000UL;
unsigned char k = 2;
int c = 1, z = 0;
long r_l[6];
unsigned long r_u;

long nine(void)
{
    return 9L;
}

char calc(char p0)
{
    long vl = 127L, vm = -100000L, vn = 77L;
    vl /= (c ? 9L : (-1L));
    vm %= (z ? -1L : 7L);
    vn *= (c ? (gl1 ? gl1 : 2L) : 3L);
    r_l[0] = vl;
    r_l[1] = vm;
    r_l[2] = vn;
    gl1 -= (c ? nine() : 1L);
    gal[k] /= (z ? 1L : -7L);
    gul %= (c ? 3000000000UL : 1UL);
    r_l[3] = gl1;
    r_l[4] = gal[2];
    r_u = gul;
    vl += nine();
    r_l[5] = vl;
    return p0;
}

void main(void)
{
    calc(1);
}
/* expect r_l: long[6] = {14, -100000 % 7, 385, -4, -428, 23} */
/* expect r_u: unsigned long = 1000000000 */
