/* A long read through one pointer and stored through another while HL holds a register
   variable and a shift count waits in E: the destination's pointer was pushed first, then
   moving the source's pointer into DE put the count in A and pushed it above the
   destination's pointer, which the store then took from AX (the value's low word). The
   function ran off. The source's pointer now moves before the destination's is pushed. */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+asm+nc */
long gl1 = 256L;
unsigned long gul0 = 256UL, gul1 = 4290772992UL;
long *ql = &gl1;
unsigned long *qul = &gul0;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {-1, 212, 2, 40717u, 255L, 2997593712UL};
int gvi = 6864;
unsigned r0, r1;
int r2;
long r3;
/* expect r0: unsigned = 1 */
/* expect r1: unsigned = 4096 */
/* expect r2: int = 172 */
/* expect r3: long = 6 */
/* expect gl1: long = 256 */
void in_registers(void) {
    int vi = gvi;
    r0 = ((gul0 - gul1) > ((*ql) = (*qul))) << (vi & 15);
}
long with_frame(long p0, unsigned long p1, unsigned p2) {
    int vi = 6864;
    r1 = (((char)-123 - gul1) > ((*ql) = (*qul))) << ((vi %= ((-237L) - gs.fi)) & 15);
    r2 = vi;
    return p0 + p1 + p2;
}
void main(void) {
    gl1 = 1;
    in_registers();
    gl1 = 2;
    r3 = with_frame(1, 2, 3);
}
