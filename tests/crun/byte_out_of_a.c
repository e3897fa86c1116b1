/* An unsigned char in A added to an int in the frame or behind a pointer: it moves to
   another byte register first (A was freed and chosen again, and the mov a,a written is no
   instruction: the simulator stopped at it). */
unsigned char guc0 = 42;
unsigned gu1 = 17983u;
char r11;
unsigned char r12 = 9;
unsigned w = 1000, *wp = &w;
unsigned calc(char p0, unsigned p1, char p2) {
    char vc = 3;
    unsigned char vuc = 255;
    r11 = (((p0 |= gu1), (vuc & vc)) ^ (p1 += (guc0 = vc)));
    *wp += (guc0 = vuc);
    r12 = p2;
    return p1;
}
unsigned rv;
void main(void) { rv = calc(5, 100, 7); }
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+ncnl, b48+nc, a12+asm+nc */
/* expect r11: char = 3 ^ 103 */
/* expect r12: unsigned char = 7 */
/* expect rv: unsigned = 103 */
/* expect guc0: unsigned char = 255 */
/* expect w: unsigned = 1255 */
