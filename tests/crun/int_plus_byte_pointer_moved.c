/* An int in DE plus an unsigned char read through a pointer formed before it, in a function
   with a frame (HL its pointer): reaching the byte through DE moves the pointer there and
   the int to BC, and the byte is added to the int where it is now, not to the pointer's low
   byte. The other sums keep the neighbouring forms. */
int gai[4] = {255, -15125, -11956, 256};
int *pi = gai;
unsigned gu0 = 1;
unsigned *qu = &gu0;
unsigned char guc0 = 204;
unsigned char gk = 0xF0;
int r1, r2, r3, r4, r5;
void calc(void)
{
    int la[2];
    la[0] = 0;
    r1 = ((unsigned char)pi[2]) + (((*qu)++) + (guc0 >>= 6));
    r2 = ((unsigned char)pi[2]) + (((*qu)--) + (gk >>= 4));
    r3 = ((unsigned char)pi[0]) + (((*qu)--) + gk);
    r4 = ((unsigned char)pi[1]) + (((*qu)++) + (unsigned char)gk);
    r5 = ((unsigned char)pi[2]) + ((*qu) + (gk >>= 1)) + la[0];
}
void main(void)
{
    calc();
}
/* expect r1: int = 76 + 1 + 3 */
/* expect r2: int = 76 + 2 + 15 */
/* expect r3: int = 255 + 1 + 15 */
/* expect r4: int = 0xEB + 0 + 15 */
/* expect r5: int = 76 + 1 + 7 */
/* expect gu0: unsigned = 1 */
/* expect guc0: unsigned char = 3 */
/* expect gk: unsigned char = 7 */
/* crun settings: default, a12+nc, d16+nc+nq, b48+nc, a12+asm+nc */
