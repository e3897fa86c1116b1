/* Static model: int, unsigned int and enumeration variables against constants on either
   side: 0, 1, -1, the limits 7FFFH and -8000H, 80H and -81H (signed compares with a
   non-negative constant or its sign bit, with a negative one by inverting both sign bits). (part 6 of 6) */
int i_max = 32767, i_min = (-32767 - 1), i_m1 = (-1), i_0 = 0, i_1 = 1;
unsigned u_0 = 0x0, u_1 = 0x1, u_7f = 0x7fff, u_80 = 0x8000, u_ff = 0xffff;
unsigned char res[50];
/* expect res: unsigned char[50] = {1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0} */
/* crun settings: a12+sm, a12+sm+ncnl, a12+sm4+nq, d16+sm16, smoptions, a12, d16 */
void main(void)
{
    res[0] = u_ff != 0x0u;
    res[1] = 0x0u != u_ff;
    res[2] = u_ff < 0x1u;
    res[3] = 0x1u < u_ff;
    res[4] = u_ff > 0x1u;
    res[5] = 0x1u > u_ff;
    res[6] = u_ff <= 0x1u;
    res[7] = 0x1u <= u_ff;
    res[8] = u_ff >= 0x1u;
    res[9] = 0x1u >= u_ff;
    res[10] = u_ff == 0x1u;
    res[11] = 0x1u == u_ff;
    res[12] = u_ff != 0x1u;
    res[13] = 0x1u != u_ff;
    res[14] = u_ff < 0x7fffu;
    res[15] = 0x7fffu < u_ff;
    res[16] = u_ff > 0x7fffu;
    res[17] = 0x7fffu > u_ff;
    res[18] = u_ff <= 0x7fffu;
    res[19] = 0x7fffu <= u_ff;
    res[20] = u_ff >= 0x7fffu;
    res[21] = 0x7fffu >= u_ff;
    res[22] = u_ff == 0x7fffu;
    res[23] = 0x7fffu == u_ff;
    res[24] = u_ff != 0x7fffu;
    res[25] = 0x7fffu != u_ff;
    res[26] = u_ff < 0x8000u;
    res[27] = 0x8000u < u_ff;
    res[28] = u_ff > 0x8000u;
    res[29] = 0x8000u > u_ff;
    res[30] = u_ff <= 0x8000u;
    res[31] = 0x8000u <= u_ff;
    res[32] = u_ff >= 0x8000u;
    res[33] = 0x8000u >= u_ff;
    res[34] = u_ff == 0x8000u;
    res[35] = 0x8000u == u_ff;
    res[36] = u_ff != 0x8000u;
    res[37] = 0x8000u != u_ff;
    res[38] = u_ff < 0xffffu;
    res[39] = 0xffffu < u_ff;
    res[40] = u_ff > 0xffffu;
    res[41] = 0xffffu > u_ff;
    res[42] = u_ff <= 0xffffu;
    res[43] = 0xffffu <= u_ff;
    res[44] = u_ff >= 0xffffu;
    res[45] = 0xffffu >= u_ff;
    res[46] = u_ff == 0xffffu;
    res[47] = 0xffffu == u_ff;
    res[48] = u_ff != 0xffffu;
    res[49] = 0xffffu != u_ff;
}
