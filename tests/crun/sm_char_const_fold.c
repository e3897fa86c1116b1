/* Operators folding a char constant that still holds the value it was converted from: the
   assignment vuc = (pointer difference -1) leaves the constant FFFFFFFFH typed unsigned char,
   and each fold must read it as 255 (vc = -1 as the signed char -1). The products were taken
   from the raw value: 2 * (vuc = -1) gave -2. Both models; the folds show with the locals in a
   common area (sm4). */
/* crun settings: smoptions+nc, a12+nc */
unsigned gau[4] = {1u, 2u, 3u, 4u};
int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13;
/* expect r1: int = 256 */
/* expect r2: int = 127 */
/* expect r3: int = 127 */
/* expect r4: int = 3 */
/* expect r5: int = 511 */
/* expect r6: int = 254 */
/* expect r7: int = -1 */
/* expect r8: int = 510 */
/* expect r9: int = 1020 */
/* expect r10: int = -256 */
/* expect r11: int = 0 */
/* expect r12: int = 510 */
/* expect r13: int = 1 */
char fold(char p2)
{
    unsigned char vuc = 250;
    char vc = 3;
    ++vc;
    r1 = (vuc = (gau - (&gau[1]))) + 1;
    r2 = (vuc = (gau - (&gau[1]))) >> 1;
    r3 = (vuc = (gau - (&gau[1]))) / 2;
    r4 = (vuc = (gau - (&gau[1]))) % 7;
    r5 = (vuc = (gau - (&gau[1]))) | 256;
    r6 = (vuc = (gau - (&gau[1]))) ^ 1;
    r7 = (vuc = (gau - (&gau[1]))) - 256;
    r8 = 2 * (vuc = (gau - (&gau[1])));
    r9 = (vuc = (gau - (&gau[1]))) << 2;
    r10 = (vc = (gau - (&gau[1]))) * 256;
    r11 = (vuc = (gau - (&gau[1]))) & 256;
    r12 = (vuc = (gau - (&gau[1]))) * 2;
    r13 = ((vuc = (gau - (&gau[1]))) == 255);
    return p2 + vc;
}
void main(void)
{
    fold(1);
}
