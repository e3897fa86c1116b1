/* Expressions found refused or miscompiled by random programs, each reduced to its core. */
unsigned long ua = 0x12345678UL, ub = 0x9ABCDEF0UL, uc = 0x89ABCDEFUL;
long la = -100000L, lb = 70000L;
int gi = 20759;
unsigned gu = 65535u, gv = 58307u;

unsigned long r_xor, r_sub, r_mul, r_mix;
unsigned long r_shift;
int rn1, rn2;

norec void nadd(int a, int b) {
    rn1 = b + a;
}
norec void nchar(unsigned char a, int b) {
    rn2 = b - a;
}

void main(void) {
    r_xor = (ua + 1) ^ (ub + 1);
    r_sub = (ua + 1) - (ub + 1);
    r_mul = (ua ^ 245UL) * (ub + 1);
    r_mix = (unsigned long)gi ^ (ub + 1);
    r_shift = (ua << 8) + (uc >> 24);
    nadd(1000, 234);
    nchar(200, 1000);
}

/* expect r_xor: unsigned long = 0x12345679 ^ 0x9ABCDEF1 */
/* expect r_sub: unsigned long = 0x12345679 - 0x9ABCDEF1 + 0x100000000 */
/* expect r_mul: unsigned long = (0x1234568D * 0x9ABCDEF1) & 0xFFFFFFFF */
/* expect r_mix: unsigned long = 20759 ^ 0x9ABCDEF1 */
/* expect r_shift: unsigned long = 0x34567800 + 0x89 */
/* expect rn1: int = 1234 */
/* expect rn2: int = 800 */
