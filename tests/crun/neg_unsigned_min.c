/* 0x80000000 written with an unsigned suffix and negated stays unsigned long (the negated
   constant became a long whatever its suffix, so -2147483648UL divided, compared and shifted
   as a negative long: -11588 / -2147483648UL gave 0 instead of 1). A constant folded from an
   expression to 0x80000000 is unsigned long too, negated or not (random program 4558:
   gu > -(159u * 2147483648UL) compared as signed and gave 1). */
/* crun settings: default, a12+nc, d16+nc+nq, b48+nc */
int gi1 = -11588;
long gl = -1L;
unsigned long r1, r3, r4, r5;
int r2;
unsigned r6;
unsigned gu = 5u;
unsigned char guc = 200;
unsigned long r7, r8, r9, r10;
/* expect r1: unsigned long = 1 */
/* expect r2: int = 1 */
/* expect r3: unsigned long = 1 */
/* expect r4: unsigned long = 1 */
/* expect r5: unsigned long = 0x80000000 */
/* expect r6: unsigned = 256 */
/* expect r7: unsigned long = 0 */
/* expect r8: unsigned long = 0 */
/* expect r9: unsigned long = 0x80000000 */
/* expect r10: unsigned long = 0 */
void main(void)
{
    r1 = gi1 / -2147483648UL;
    r2 = -2147483648U > 0;
    r3 = -0x80000000ul >> 31;
    r4 = gl / (-(2147483648lu));
    r5 = -2147483648U;
    r6 = ((gi1 / (-2147483648UL)) << 8);
    r7 = gu > (-(159u * 2147483648UL));
    r8 = guc > (-(2147483648UL + 0UL));
    r9 = -(1UL * 2147483648UL) >> 0;
    r10 = gi1 / (-(2147483648UL + 0UL)) - 1;
}
