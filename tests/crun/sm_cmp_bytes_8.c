/* Static model: relations of signed and unsigned chars among themselves and with
   constants (7FH/80H, -128 and 127, 0 and FFH), variables in the short direct area compared
   in place; results the same with byte arithmetic on and off. (part 8 of 8) */
signed char c_min = (-128), c_m1 = (-1), c_0 = 0, c_1 = 1, c_max = 127;
unsigned char uc_0 = 0x0, uc_1 = 0x1, uc_7f = 0x7f, uc_80 = 0x80, uc_ff = 0xff;
sreg signed char sc_m1 = -1, sc_1 = 1;
sreg unsigned char suc_80 = 0x80, suc_0 = 0;
unsigned char res[32];
/* expect res: unsigned char[32] = {1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0} */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+nc, a12+sm+ncnl, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16 */
void main(void)
{
    res[0] = suc_80 <= 0xff;
    res[1] = suc_80 >= 0xff;
    res[2] = suc_80 == 0xff;
    res[3] = suc_80 != 0xff;
    res[4] = suc_0 < 0x0;
    res[5] = suc_0 > 0x0;
    res[6] = suc_0 <= 0x0;
    res[7] = suc_0 >= 0x0;
    res[8] = suc_0 == 0x0;
    res[9] = suc_0 != 0x0;
    res[10] = suc_0 < 0x80;
    res[11] = suc_0 > 0x80;
    res[12] = suc_0 <= 0x80;
    res[13] = suc_0 >= 0x80;
    res[14] = suc_0 == 0x80;
    res[15] = suc_0 != 0x80;
    res[16] = suc_0 < 0xff;
    res[17] = suc_0 > 0xff;
    res[18] = suc_0 <= 0xff;
    res[19] = suc_0 >= 0xff;
    res[20] = suc_0 == 0xff;
    res[21] = suc_0 != 0xff;
    res[22] = !c_min;
    res[23] = !c_m1;
    res[24] = !c_0;
    res[25] = !c_1;
    res[26] = !c_max;
    res[27] = !uc_0;
    res[28] = !uc_1;
    res[29] = !uc_7f;
    res[30] = !uc_80;
    res[31] = !uc_ff;
}
