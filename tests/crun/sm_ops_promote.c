/* Static model: char operands promoted to int without -QC (with it the byte result is
   widened instead): sums, differences, products and complements of unsigned chars that
   leave the byte range. */
char cm7 = -7, c80 = -128, c7f = 0x7F;
unsigned char uz = 0, u7f = 0x7F, u80 = 0x80, uff = 0xFF;
int w1, w2, w3, w4, w5, w6, w7, w8;
/* expect w1: int = 255 + 255 */
/* expect w2: int = 0 - 255 */
/* expect w3: int = 127 - 128 */
/* expect w4: int = 255 * 255 */
/* expect w5: int = -128 * 127 */
/* expect w6: int = ~255 */
/* expect w7: int = 255 << 4 */
/* expect w8: int = -7 + 255 */
/* crun settings: a12+sm+nc, d16+sm+nc, b48+sm+nc, a12+sm+nc+cn, a12+sm+nq, smoptions+nc, a12+nc, d16+nc */
void main(void)
{
    w1 = uff + uff;
    w2 = uz - uff;
    w3 = u7f - u80;
    w4 = uff * uff;
    w5 = c80 * c7f;
    w6 = ~uff;
    w7 = uff << 4;
    w8 = cm7 + uff;
}
