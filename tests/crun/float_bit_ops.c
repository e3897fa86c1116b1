/* Float * and /, and &, | and ^ of bits and of bits of a byte in the carry flag. */
float f = 1.5, g = -2.0, h = 3.0;
float r1, r2, r3;
bit b1, b0, r4, r5, r6, r7, r8, r9, r10;
sreg unsigned char x;

void main(void)
{
    b1 = 1;
    b0 = 0;
    r1 = f * g;
    r2 = f / g;
    r3 = g / h * h;
    r4 = b1 & b0;
    r5 = b1 | b0;
    r6 = b1 ^ b0;
    r7 = b1 ^ b1;
    x = 0x42;
    r8 = x.1 & b1;
    r9 = b1 & x.2;
    r10 = x.6 ^ b1;
}

/* expect r1: float = -3.0 */
/* expect r2: float = -0.75 */
/* expect r3: float = -2.0 */
/* expect r4: bit = 0 */
/* expect r5: bit = 1 */
/* expect r6: bit = 1 */
/* expect r7: bit = 0 */
/* expect r8: bit = 1 */
/* expect r9: bit = 0 */
/* expect r10: bit = 0 */
