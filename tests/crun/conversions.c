/* Conversions as C gives them: longs narrowed to int and char (their low bytes), chars
   widened by sign and unsigned chars by zero, ints and unsigned chars taken through long
   and back, floats converted to integers by truncation toward zero, bits to char and int,
   and constant casts folded. */
char cm1 = -1, c7f = 0x7F, cm80 = -128;
unsigned char ucff = 0xFF, uc80 = 0x80;
int im1 = -1, i300 = 300, i8000 = -32768;
unsigned int u8000 = 0x8000, uffff = 0xFFFF;
long l1 = 0x12345678, lm1 = -1, l80 = 0x80000000;
float f25 = 2.5, fm15 = -1.5, f300 = 300.0, f40000 = 40000.0;
bit b0; /* bits cannot be initialised: a static bit starts 0 */

int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15, r16;
char s1, s2, s3, s4, s5, s6;
unsigned char t1, t2, t3;
unsigned int u1, u2, u3, u4;

void main(void)
{
    r1 = (int)l1;
    s1 = (char)l1;
    r2 = (int)lm1;
    r3 = (int)l80;
    s2 = (char)i300;
    t1 = (unsigned char)im1;
    r4 = cm1;
    r5 = cm80;
    r6 = ucff;
    u1 = uc80;
    u2 = (unsigned)(long)im1;
    r7 = (int)(long)cm1;
    u3 = (unsigned)(unsigned long)ucff;
    r8 = (int)(long)i8000;
    u4 = (unsigned)(long)u8000;
    r9 = (int)f25;
    r10 = (int)fm15;
    s3 = (char)f300;
    r11 = (int)f300;
    r12 = (int)-1.5;
    s4 = (char)3.5;
    r13 = (char)b0 + 1;
    r14 = (int)b0;
    s5 = (char)b0;
    t2 = (unsigned char)uffff;
    t3 = (unsigned char)(long)uffff;
    r15 = (int)(long)c7f;
    r16 = (int)(unsigned long)f40000;
    s6 = (char)(long)cm80;
}

/* expect r1: int = 0x5678 */
/* expect s1: char = 0x78 */
/* expect r2: int = -1 */
/* expect r3: int = 0 */
/* expect s2: char = 44 */
/* expect t1: unsigned char = 255 */
/* expect r4: int = -1 */
/* expect r5: int = -128 */
/* expect r6: int = 255 */
/* expect u1: unsigned int = 128 */
/* expect u2: unsigned int = 0xFFFF */
/* expect r7: int = -1 */
/* expect u3: unsigned int = 255 */
/* expect r8: int = -32768 */
/* expect u4: unsigned int = 0x8000 */
/* expect r9: int = 2 */
/* expect r10: int = -1 */
/* expect s3: char = 44 */
/* expect r11: int = 300 */
/* expect r12: int = -1 */
/* expect s4: char = 3 */
/* expect r13: int = 1 */
/* expect r14: int = 0 */
/* expect s5: char = 0 */
/* expect t2: unsigned char = 255 */
/* expect t3: unsigned char = 255 */
/* expect r15: int = 127 */
/* expect r16: int = -25536 */
/* expect s6: char = -128 */
