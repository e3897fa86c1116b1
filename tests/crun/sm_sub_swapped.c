/* Static model: a value in BC minus a word whose bytes an | or & left exchanged in AX (the
   difference took the high byte of the right operand for its low byte). */
unsigned char v8 = 254, u5 = 255;
int v9 = 256, v5 = 3, one = 1, w = 254;
unsigned v3 = 128, v7 = 0x8000;
signed char v1 = -128;
int res[6];
/* expect res: int[6] = {379, 379, -8, 254, 635, -125} */
/* crun settings: a12+sm, a12+sm+nc, a12+sm4+nq, d16+sm16+nc, smoptions, a12, d16 */
void main(void)
{
    res[0] = w - ((v9 + 1) | (v1 + 2));
    res[1] = (one ? w : v5) - ((v9 + 1) | (v1 + 2));
    res[2] = (one ? v8 : v5) - ((v9 * 1) | (v5 * 2));
    res[3] = (one ? v8 : v5) - ((v9 | v1) & 1);
    res[4] = (one ? v8 : v5) - ((v9 + 1) ^ (v1 + 2) | 0);
    res[5] = ((0 < u5) <= (v8 <= u5)) | ((v7 || v8) - (v3 ^ u5));
}
