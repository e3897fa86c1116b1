/* Static model: signed chars against unsigned chars and ints with C's promotions (a
   negative char below every unsigned char), inline and through cscmp. (part 3 of 3) */
signed char c_min = (-128), c_m1 = (-1), c_0 = 0, c_1 = 1, c_max = 127;
unsigned char uc_0 = 0x0, uc_1 = 0x1, uc_7f = 0x7f, uc_80 = 0x80, uc_ff = 0xff;
sreg signed char sc_m1 = -1, sc_1 = 1;
sreg unsigned char suc_80 = 0x80, suc_0 = 0;
/* As 16-bit words these are FFFFH, 00FFH and 0100H: the first two differ only in the high byte,
   and the third has a zero low byte, so a compare of low bytes alone gives wrong results. */
int i_m1 = -1, i_255 = 255, i_256 = 256;
/* One 0/1 result per relation; the index must match the position in the expect list. */
unsigned char res[56];
/* expect res: unsigned char[56] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1} */
/* crun settings: a12+sm+nc, a12+sm+ncnl, a12+sm4+nc+nq, d16+sm16+nc, smoptions+nc, a12+nc, d16+nc */
void main(void)
{
    res[0] = c_min == i_256;
    res[1] = c_min != i_256;
    /* From here each pair of operands takes six results in the order <, >, <=, >=, ==, !=. Here
       255 is compared with -1, giving 0, 1, 0, 1, 0, 1. */
    res[2] = uc_ff < i_m1;
    res[3] = uc_ff > i_m1;
    res[4] = uc_ff <= i_m1;
    res[5] = uc_ff >= i_m1;
    res[6] = uc_ff == i_m1;
    res[7] = uc_ff != i_m1;
    res[8] = uc_ff < i_255;
    res[9] = uc_ff > i_255;
    res[10] = uc_ff <= i_255;
    res[11] = uc_ff >= i_255;
    res[12] = uc_ff == i_255;
    res[13] = uc_ff != i_255;
    res[14] = uc_ff < i_256;
    res[15] = uc_ff > i_256;
    res[16] = uc_ff <= i_256;
    res[17] = uc_ff >= i_256;
    res[18] = uc_ff == i_256;
    res[19] = uc_ff != i_256;
    /* Sign extension makes the char FFFFH, equal to i_m1, so only <=, >= and == give 1. */
    res[20] = sc_m1 < i_m1;
    res[21] = sc_m1 > i_m1;
    res[22] = sc_m1 <= i_m1;
    res[23] = sc_m1 >= i_m1;
    res[24] = sc_m1 == i_m1;
    res[25] = sc_m1 != i_m1;
    /* The low bytes are both FFH, but -1 is below 255: 1, 0, 1, 0, 0, 1. */
    res[26] = sc_m1 < i_255;
    res[27] = sc_m1 > i_255;
    res[28] = sc_m1 <= i_255;
    res[29] = sc_m1 >= i_255;
    res[30] = sc_m1 == i_255;
    res[31] = sc_m1 != i_255;
    res[32] = sc_m1 < i_256;
    res[33] = sc_m1 > i_256;
    res[34] = sc_m1 <= i_256;
    res[35] = sc_m1 >= i_256;
    res[36] = sc_m1 == i_256;
    res[37] = sc_m1 != i_256;
    /* 80H is widened with zeros to 128, so it is above -1; sign extension would give -128 and
       reverse the order. */
    res[38] = suc_80 < i_m1;
    res[39] = suc_80 > i_m1;
    res[40] = suc_80 <= i_m1;
    res[41] = suc_80 >= i_m1;
    res[42] = suc_80 == i_m1;
    res[43] = suc_80 != i_m1;
    res[44] = suc_80 < i_255;
    res[45] = suc_80 > i_255;
    res[46] = suc_80 <= i_255;
    res[47] = suc_80 >= i_255;
    res[48] = suc_80 == i_255;
    res[49] = suc_80 != i_255;
    /* 128 is below 256 although its low byte 80H is above 00H, so the high byte decides. */
    res[50] = suc_80 < i_256;
    res[51] = suc_80 > i_256;
    res[52] = suc_80 <= i_256;
    res[53] = suc_80 >= i_256;
    res[54] = suc_80 == i_256;
    res[55] = suc_80 != i_256;
}
