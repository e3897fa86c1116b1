/* A byte waiting in A (a shift count, a char operand) while an int in the frame and an
   unsigned char are added or combined into AX: the byte moves out of A first (AX was taken
   whole over it, and freeing the count later stopped with an internal check). */
char vcg = -1;
unsigned char guc0 = 0xF0;
unsigned vug, vug2;
int vig;

void calc(unsigned char p1, unsigned char p2) {
    unsigned vu = 32768u;
    int vi = 300;
    vug = (guc0 ^ vcg) & ((p1 + vu) >> p2);
    vug2 = (p1 - vu) << p2;
    vig = (vi + p1) >> p2;
}

void main(void) { calc(0x55, 1); }
/* expect vug: unsigned = (0xF0 ^ -1) & ((0x55 + 32768) >> 1) */
/* expect vug2: unsigned = ((0x55 - 32768) << 1) & 0xFFFF */
/* expect vig: int = (300 + 0x55) >> 1 */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+ncnl, b48+nc, a12+asm+nc, a12+sm+nc */
