/* A long read through one pointer and stored through another while a shift count computed
   first waits as a byte in E, HL the frame pointer: the value's pointer takes DE, so the
   count must wait below the destination's pointer on the stack, not be pushed above it when
   the load claims AX:BC (the store then went through the value's low word). */
/* crun settings: a12+nc, a12+nc+nq, a12+ncnj, d16+nc, b48+nc */
unsigned long gul1 = 0xFFC00000UL, gul3 = 0xFFFFFFF0UL;
long gl1 = 257L, gl2 = 9L;
unsigned long gul0 = 256UL, gul2 = 70000UL;
long *ql = &gl1, *ql2 = &gl2;
unsigned long *qul = &gul0, *qul2 = &gul2;
struct rec { char fc; int fi; } gs = {-1, 2};
unsigned r0;
int r1, r2, r3;

void frame(void) {
    int vi = 6864, vi2 = 100;
    int la[4] = {-17093, -29221, 255, -32768};
    /* (0x003FFF85 > 256) << ((6864 % -239) & 15), 6864 % -239 being 172 */
    r0 = ((((char)-123 - gul1) > ((*ql) = (*qul))) << ((vi %= ((-237L) - gs.fi)) & 15));
    /* (0xFFFFFFFD - 0xFFFFFFF0 < 70000) << ((100 / 1) & 7) */
    r1 = ((((char)-3 - gul3) < ((*ql2) = (*qul2))) << ((vi2 /= (3L - gs.fi)) & 7));
    r2 = vi;
    r3 = vi2 + la[2];
}

void main(void) {
    frame();
}

/* expect r0: unsigned = 4096 */
/* expect r1: int = 16 */
/* expect r2: int = 172 */
/* expect r3: int = 355 */
/* expect gl1: long = 256 */
/* expect gl2: long = 70000 */
