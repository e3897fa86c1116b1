/* A word moved out of AX while BC and DE hold other values of the expression, in a function
   with a frame: it is spilled or moved to a free pair, never into HL, the frame pointer (the
   locals were then read through the moved value). */
char gc0 = -128;
char gc1 = 127;
unsigned char guc1 = 176;
unsigned char r12, r13 = 9;
int r14;
unsigned char calc(unsigned p1) {
    int vi = -24407;
    unsigned vu = 255u;
    r12 = ((p1 = (guc1 ^= gc0)) + ((vu &= 255) >= (vi - gc1)));
    r14 = (p1 + (vu |= 1)) - (vi - gc1);
    r13 = 1;
    return p1;
}
unsigned char rv;
void main(void) { rv = calc(7); }
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+ncnl, b48+nc, a12+asm+nc */
/* expect r12: unsigned char = 48 */
/* expect r13: unsigned char = 1 */
/* expect r14: int = 48 + 255 - (-24407 - 127) */
/* expect rv: unsigned char = 48 */
/* expect guc1: unsigned char = 48 */
