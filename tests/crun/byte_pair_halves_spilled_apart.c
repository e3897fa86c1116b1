/* Two bytes waiting in the halves of DE (a char for | and the left of <=, a shifted char)
   when DE is needed to read a member through a pointer: each half is pushed on its own.
   Each spill keeps only its own byte, so that popping one does not bring the other back a
   second time beside its moved copy; then the char left of <= is widened beside the sum in
   a pair of its own and the two are compared, not AX with itself. Cut down from a random
   structure program (a12+nc). */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gs[2] = {{{1, 2, 3}, 5u, 1, {1, 2, 3}}, {{1, 2, 3}, 5u, -50, {1, 2, 3}}};
struct S *gq = &gs[1];
int r1, r2, r3;
unsigned f(void) { return 100; }
int g(void) { return -100; }
void calc(int k) {
    r1 = ((char)(k > 5)) | ((gq[-1].tag >> 2) <= (gq[-1].tag + f()));
    r2 = ((char)(k > 0)) + ((gq->tag >> 2) > (gq->tag + g()));
    r3 = ((char)(k + 6)) ^ ((gq[-1].tag >> 1) - (gq->tag + g()));
}
void main(void) { calc(1); }
/* expect r1: int = 1 */
/* expect r2: int = 2 */
/* expect r3: int = 7 ^ (0 - (-50 - 100)) */
