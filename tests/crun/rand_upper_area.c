/* A long operand waiting in the upper argument area while a library call of the other
   operand takes that area: it is saved around the call. A right operand evaluated first
   whose library result is in the low area moves up before the left's calls. A long read
   through a pointer into an argument area keeps a value waiting in AX (the left in AX:BC). */
/* crun settings: default, a12+nq+asm, d16+nq, b48+nq */
long lv = 123456L, lw = 987L;
long *lp = &lw;
long r1, r2, r3, r4;
unsigned gu0 = 65535u, gu1 = 127u;
unsigned long gul0 = 65535UL;
void main(void) {
    r1 = lv * 5 / 3 % 100003L + *lp;
    r2 = lv % 100003L + *lp;
    r3 = *lp - lv / 7;
    r4 = (-(gul0 * gul0)) + ((gu0 << 15) / ((-1L) % gu1));
}
/* expect r1: long = 123456 * 5 / 3 % 100003 + 987 */
/* expect r2: long = 123456 % 100003 + 987 */
/* expect r3: long = 987 - 123456 / 7 */
/* expect r4: long = 0x1FFFF - 32768 */
