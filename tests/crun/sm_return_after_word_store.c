/* A function whose result is the value of a word stored through HL just before the return:
   the jump to the return label keeps the result register (A, AX) in use, so the peephole
   pass does not reuse A to store the word's zero high byte (`return (pu[0] >>= 14);` gave 0,
   not 3), nor drop the reload of a high byte stored back unchanged. Runs in both models. */
/* crun settings: smoptions, a12+sm+nc, a12+sm+nq, a12, a12+nc */
unsigned gau[4] = {65535u, 34846u, 64553u, 6199u};
unsigned *pu = gau + 2;
unsigned gv = 0x1234u;
unsigned *qv = &gv;
unsigned char r1, r2, r4;
unsigned r3, r5;

unsigned char high_bits(void)
{
    return (pu[0] >>= 14);
}

unsigned char high_byte(unsigned char k)
{
    if (k) return (pu[1] >>= 8);
    return 7;
}

unsigned word_high(void)
{
    return (pu[-1] >>= 12);
}

unsigned char low_of_shift(void)
{
    return (gau[0] >>= 10);
}

/* The high byte, unchanged by the mask, is read and stored back: the read is the result's. */
unsigned masked(void)
{
    return (+((*qv) &= (177u | (char)-122)));
}

void main(void)
{
    r1 = high_bits();     /* 64553 >> 14 = 3 */
    r2 = high_byte(1);    /* 6199 >> 8 = 24 */
    r3 = word_high();     /* 34846 >> 12 = 8 */
    r4 = low_of_shift();  /* 65535 >> 10 = 63 */
    r5 = masked();        /* 0x1234 & 0xFFB7 */
}
/* expect r1: unsigned char = 3 */
/* expect r2: unsigned char = 24 */
/* expect r3: unsigned = 8 */
/* expect r4: unsigned char = 63 */
/* expect r5: unsigned = 0x1234 */
/* expect gau: unsigned[4] = {63, 8, 3, 24} */
