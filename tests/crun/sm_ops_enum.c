/* Static model: enumerations (int, signed) as operands of *, /, %, &, |, ^, <<, >>, ~ and the
   increments, below zero and at the int limits, with int, unsigned-char and constant
   operands, and as compound-assignment destinations. */
enum E { M7 = -7, Z, BIG = 0x7FFF, NEG = -32767 - 1 };
enum E e1 = M7, e2 = BIG, e3 = NEG, e4 = Z, e5 = M7, e6 = BIG;
int n2 = 2, n3 = 3, m3 = -3;
unsigned char uc = 0xF0, u1 = 1;
int r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15;
/* expect r0: int = -21 */
/* expect r1: int = -3 */
/* expect r2: int = -1 */
/* expect r3: int = 2 */
/* expect r4: int = -4 */
/* expect r5: int = 0x0FFF */
/* expect r6: int = 0xFFF0 & -7 */
/* expect r7: int = -7 | 1 */
/* expect r8: int = -7 ^ 3 */
/* expect r9: int = 6 */
/* expect r10: int = -7 << 2 */
/* expect r11: int = 10922 */
/* expect r12: int = -32767 - 1 */
/* expect r13: int = 0xF0 & -7 */
/* expect r14: int = -7 / -3 */
/* expect r15: int = -32767 */
/* expect e4: int = -6 + 5 */
/* expect e5: int = -7 / 2 */
/* expect e6: int = -32767 - 1 */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+nc, a12+sm+nq, a12+sm+asm, a12+sm+cn, smoptions, a12, d16 */
void main(void)
{
    r0 = e1 * n3;
    r1 = e1 / n2;
    r2 = e1 % n2;
    r3 = e2 % 5;
    r4 = e1 >> 1;
    r5 = e2 >> 3;
    r6 = e1 & 0xFFF0;
    r7 = e1 | 1;
    r8 = e1 ^ n3;
    r9 = ~e1;
    r10 = e1 << n2;
    r11 = e2 / n3;
    r12 = e3 * 1;
    r13 = e1 & uc;
    r14 = e1 / m3;
    r15 = e3 + u1;
    e4 += 5;
    e5 /= 2;
    e6++;
}
