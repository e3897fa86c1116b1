/* Compound assignments whose source is a constant narrowed by a cast after a comma: the
   cast leaves the unsigned char 255 or the unsigned 65535 as FFFFFFFFH, which the
   reductions read in the destination's width as all ones or -1 (|= became an assignment of
   the constant, &= nothing, += and -= a decrement and an increment). */
/* crun settings: default, a12+nc, d16+nc+nq, a12+nc+ql3 */
int gi[6] = {-17991, -17991, -17991, -17991, 1000, 1000};
long gl[4] = {-5L, -5L, -5L, 70000L};
struct bits {
    int f : 12;
    int g : 4;
} gs = {0, 0};
long r0;

void narrowed(long p) {
    gi[0] |= (unsigned char)((p--), (-1));
    gi[1] += (unsigned char)((p--), (-1));
    gi[2] -= (unsigned char)((p--), (-1));
    gi[3] &= (unsigned char)((p--), (-1));
    gi[4] ^= (unsigned char)((p--), (-1));
    gi[5] |= (char)((p--), (-1));
    gl[0] |= (unsigned char)((p--), (-1));
    gl[1] += (unsigned char)((p--), (-1));
    gl[2] -= (unsigned)((p--), (-1));
    gl[3] &= (unsigned)((p--), (-1));
    gs.f |= (unsigned char)((p--), (-1));
    r0 = p;
}

void main(void) {
    narrowed(0);
}

/* expect gi: int[6] = {-17991 | 255, -17991 + 255, -17991 - 255, -17991 & 255, 1000 ^ 255, -1} */
/* expect gl: long[4] = {-1, -5 + 255, -5 - 65535, 70000 & 65535} */
/* expect gs: {int} = {255} */
/* expect r0: long = -11 */
