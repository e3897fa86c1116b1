/* An int plus or minus an unsigned char constant reached through a comma (the front end sees
   no constant, so the operation takes the int-with-unsigned-char form): the low byte's carry
   or borrow reaches the high byte also for the constants 1 and 255. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, a12+nc+asm, a12+sm+nc, a12+sm+nc+nq */
char c = 1, cm = -1;
int i = 0x01FF, x;
unsigned u = 0x00FF;
int r1, r2, r3, r4, r5, r6, r7;
unsigned r8;
void main(void)
{
    r1 = c + (x, (unsigned char)255);
    r2 = (x, (unsigned char)255) + c;
    r3 = cm + (x, (unsigned char)1);
    r4 = c - (x, (unsigned char)255);
    r5 = i + (x, (unsigned char)1);
    r6 = i - (x, (unsigned char)255);
    r7 = (x, (unsigned char)0) - (x, (unsigned char)1);
    r8 = u + (x, (unsigned char)1);
}
/* expect r1: int = 256 */
/* expect r2: int = 256 */
/* expect r3: int = 0 */
/* expect r4: int = -254 */
/* expect r5: int = 0x0200 */
/* expect r6: int = 0x0100 */
/* expect r7: int = -1 */
/* expect r8: unsigned = 0x0100 */
