/* The static model's built-in functions run: memset and memcpy of 0, 1, 255, 256, 257 and
   300 bytes (constant and variable counts) between fixed RAM blocks, each checked at its
   first and last byte and the guard byte after it; mulu, divuw and moduw (folds,
   identities, powers of two, the instructions or the library); swap4 and swap4m; the BCD
   set; __hromcall and __hromcalla to a routine at a fixed address run in register bank 3.
   The values are as the operations define them; the normal model gives them too. */
#pragma inline
#pragma ACCESS
#pragma MUL
#pragma DIV
#pragma ROT
#pragma BCD
#pragma OPC
#pragma hromcall
/* crun settings: sm4, sm0, sm16, sm4+nq, sm4+d16, sm4+b48, sm4+asm, sm4+ql3, sm4+nc, a12, d16, b48, smoptions */

/* A routine run in register bank 3 at 2800H: B = C + L, A = B ^ H, then the function's own
   ret. The section starts at it; the rest of the code follows. */
#pragma section @@CODE ROMSTUB AT 2800H
void romstub(void)
{
    __OPC(0x62, 0x61, 0x0E, 0x73, 0x61, 0x7F);
}

unsigned char nb0, nb255 = 255, nb1 = 1;
unsigned int nw300 = 300, nw256 = 256;
unsigned char *dst = (unsigned char *)0xF000;
unsigned int ret1, ret2;
unsigned char ms[6][3], mc[6][3], mv[5][3];
/* expect ms: unsigned char[6][3] = {0x11, 0x11, 0x11}, {0xA1, 0xA1, 0x11}, {0xA2, 0xA2, 0x11}, {0xA3, 0xA3, 0x11}, {0xA4, 0xA4, 0x11}, {0xA5, 0xA5, 0x11} */
/* expect mc: unsigned char[6][3] = {0x11, 0x11, 0x11}, {0x01, 0x01, 0x11}, {0x01, 0x02, 0x11}, {0x01, 0x03, 0x11}, {0x01, 0x04, 0x11}, {0x01, 0x05, 0x11} */
/* expect mv: unsigned char[5][3] = {0x11, 0x11, 0x11}, {0x01, 0x01, 0x11}, {0x78, 0x78, 0x11}, {0x01, 0x03, 0x11}, {0x79, 0x79, 0x11} */
/* expect ret1: unsigned = 0xF000 */
/* expect ret2: unsigned = 0xF000 */
unsigned char x200 = 200, x3 = 3, xff = 0xFF, y13 = 13, one = 1;
unsigned int w1237 = 0x1237, wffff = 0xFFFF, w50000 = 50000u;
unsigned int mu[6], dv[6];
unsigned char md[6];
/* expect mu: unsigned[6] = 600, 65025, 0, 63, 200, 3315 */
/* expect dv: unsigned[6] = 257, 142, 4663, 3846, 4095, 4663 */
/* expect md: unsigned char[6] = 6, 7, 5, 0, 2, 0 */
unsigned char sw[3], nib = 0xA3, vb = 0x96;
/* expect sw: unsigned char[3] = 0x69, 0x3A, 0x3A */
unsigned char b45 = 0x45, b38 = 0x38, b99 = 0x99, b01 = 0x01, b00 = 0, b255 = 255, b63 = 0x63;
unsigned int w1234 = 0x1234, w8766 = 0x8766, w0999 = 0x0999, w1000 = 0x1000, w9999 = 0x9999, wd9999 = 9999;
unsigned char bb[6];
unsigned int bw[12];
/* expect bb: unsigned char[6] = 0x83, 0x00, 0x07, 0x99, 99, 0x99 */
/* expect bw: unsigned[12] = 0x0100, 0x0050, 0x9999, 0x0030, 0x0000, 0x1000, 0x0999, 0x9001, 9999, 0x9999, 0x0255, 0x5499 */
unsigned char hr[3];
unsigned char *harg = (unsigned char *)0x1234;
/* expect hr: unsigned char[3] = 0x39, 0x2B, 0x10 */

void main(void)
{
    memset((unsigned char *)0xF200, 0x5C, 301);
    pokeb(0xF200, 0x01);
    pokeb(0xF2FE, 0x02);
    pokeb(0xF2FF, 0x03);
    pokeb(0xF300, 0x04);
    pokeb(0xF32B, 0x05);
    pokeb(0xF32C, 0x06);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA0, 0);
    ms[0][0] = peekb(0xF000);
    ms[0][1] = peekb(0xF000);
    ms[0][2] = peekb(0xF000);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA1, 1);
    ms[1][0] = peekb(0xF000);
    ms[1][1] = peekb(0xF000);
    ms[1][2] = peekb(0xF001);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA2, 255);
    ms[2][0] = peekb(0xF000);
    ms[2][1] = peekb(0xF0FE);
    ms[2][2] = peekb(0xF0FF);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA3, 256);
    ms[3][0] = peekb(0xF000);
    ms[3][1] = peekb(0xF0FF);
    ms[3][2] = peekb(0xF100);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA4, 257);
    ms[4][0] = peekb(0xF000);
    ms[4][1] = peekb(0xF100);
    ms[4][2] = peekb(0xF101);
    memset(dst, 0x11, 301);
    memset((unsigned char *)0xF000, 0xA5, 300);
    ms[5][0] = peekb(0xF000);
    ms[5][1] = peekb(0xF12B);
    ms[5][2] = peekb(0xF12C);
    memset(dst, 0x11, 301);
    memcpy((unsigned char *)0xF000, (unsigned char *)0xF200, 0);
    mc[0][0] = peekb(0xF000);
    mc[0][1] = peekb(0xF000);
    mc[0][2] = peekb(0xF000);
    memset(dst, 0x11, 301);
    ret1 = (unsigned int)memcpy(dst, (unsigned char *)0xF200, 1);
    mc[1][0] = peekb(0xF000);
    mc[1][1] = peekb(0xF000);
    mc[1][2] = peekb(0xF001);
    memset(dst, 0x11, 301);
    memcpy((unsigned char *)0xF000, (unsigned char *)0xF200, 255);
    mc[2][0] = peekb(0xF000);
    mc[2][1] = peekb(0xF0FE);
    mc[2][2] = peekb(0xF0FF);
    memset(dst, 0x11, 301);
    memcpy((unsigned char *)0xF000, (unsigned char *)0xF200, 256);
    mc[3][0] = peekb(0xF000);
    mc[3][1] = peekb(0xF0FF);
    mc[3][2] = peekb(0xF100);
    memset(dst, 0x11, 301);
    memcpy((unsigned char *)0xF000, (unsigned char *)0xF200, 257);
    mc[4][0] = peekb(0xF000);
    mc[4][1] = peekb(0xF100);
    mc[4][2] = peekb(0xF101);
    memset(dst, 0x11, 301);
    memcpy((unsigned char *)0xF000, (unsigned char *)0xF200, 300);
    mc[5][0] = peekb(0xF000);
    mc[5][1] = peekb(0xF12B);
    mc[5][2] = peekb(0xF12C);
    memset(dst, 0x11, 301);
    memset(dst, 0x77, nb0);
    mv[0][0] = peekb(0xF000);
    mv[0][1] = peekb(0xF000);
    mv[0][2] = peekb(0xF000);
    memset(dst, 0x11, 301);
    memcpy(dst, (unsigned char *)0xF200, nb1);
    mv[1][0] = peekb(0xF000);
    mv[1][1] = peekb(0xF000);
    mv[1][2] = peekb(0xF001);
    memset(dst, 0x11, 301);
    memset(dst, 0x78, nb255);
    mv[2][0] = peekb(0xF000);
    mv[2][1] = peekb(0xF0FE);
    mv[2][2] = peekb(0xF0FF);
    memset(dst, 0x11, 301);
    memcpy(dst, (unsigned char *)0xF200, nw256);
    mv[3][0] = peekb(0xF000);
    mv[3][1] = peekb(0xF0FF);
    mv[3][2] = peekb(0xF100);
    memset(dst, 0x11, 301);
    ret2 = (unsigned int)memset(dst, 0x79, nw300);
    mv[4][0] = peekb(0xF000);
    mv[4][1] = peekb(0xF12B);
    mv[4][2] = peekb(0xF12C);
    mu[0] = mulu(x200, x3);
    mu[1] = mulu(xff, xff);
    mu[2] = mulu(x200, 0);
    mu[3] = mulu(7, 9);
    mu[4] = mulu(x200, 1);
    mu[5] = mulu(13, xff);
    dv[0] = divuw(wffff, xff);
    dv[1] = divuw(1000, 7);
    dv[2] = divuw(w1237, 1);
    dv[3] = divuw(w50000, y13);
    dv[4] = divuw(wffff, 16);
    dv[5] = divuw(w1237, one);
    md[0] = moduw(1000, 7);
    md[1] = moduw(w1237, 16);
    md[2] = moduw(wffff, 10);
    md[3] = moduw(w1237, 1);
    md[4] = moduw(w50000, y13);
    md[5] = moduw(wffff, xff);
    sw[0] = swap4(vb);
    sw[1] = swap4m(&nib);
    sw[2] = nib;
    bb[0] = adbcdb(b45, b38);
    bb[1] = adbcdb(b99, 1);
    bb[2] = sbbcdb(b45, b38);
    bb[3] = sbbcdb(b00, b01);
    bb[4] = bcdtob(b99);
    bb[5] = btobcd(b63);
    bw[0] = adbcdbe(b99, b01);
    bw[1] = adbcdbe(0x12, b38);
    bw[2] = sbbcdbe(b00, 1);
    bw[3] = sbbcdbe(0x50, 0x20);
    bw[4] = adbcdw(w1234, w8766);
    bw[5] = adbcdw(w0999, 1);
    bw[6] = sbbcdw(w1000, 1);
    bw[7] = sbbcdw(0, w0999);
    bw[8] = bcdtow(w9999);
    bw[9] = wtobcd(wd9999);
    bw[10] = btobcde(b255);
    bw[11] = adbcdw(0x4500, w0999);
    hr[0] = __hromcall(0x2800, 5, harg);
    hr[1] = __hromcalla(0x2800, 5, harg);
    hr[2] = __hromcall(0x2800, 0xF0, (void *)0x0120);
}
