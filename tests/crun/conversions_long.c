/* Conversions into long and float results: ints and chars sign-extended, unsigned ones
   zero-extended, through the registers (assignment) and the run-time argument area (casts),
   longs and unsigned longs to float and back through the run-time routines, bits. */
int im1 = -1, i7fff = 0x7FFF, i8000 = -32768;
unsigned int uffff = 0xFFFF, u8000 = 0x8000;
char cm1 = -1, cm80 = -128, c7f = 0x7F;
unsigned char ucff = 0xFF, uc80 = 0x80;
long l80 = 0x80000000, lm1 = -1, l123 = 123456;
unsigned long ulbig = 0xF0000000;
float fm15 = -1.5, fbig = 3e9, f05 = 0.5;
bit bz;

long r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12;
unsigned long v1, v2, v3, v4, v5;
float g1, g2, g3, g4, g5, g6;

void main(void)
{
    r1 = im1;
    r2 = (long)i7fff;
    r3 = i8000;
    r4 = (long)cm1;
    r5 = cm80;
    r6 = (long)c7f;
    r7 = uffff;
    r8 = (long)u8000;
    r9 = ucff;
    r10 = (long)uc80;
    v1 = (unsigned long)im1;
    v2 = (unsigned long)cm1;
    v3 = uffff;
    r11 = (long)fm15;
    v4 = (unsigned long)fbig;
    r12 = (long)f05;
    v5 = (unsigned long)bz;
    g1 = (float)l80;
    g2 = (float)lm1;
    g3 = (float)l123;
    g4 = (float)ulbig;
    g5 = (float)im1;
    g6 = (float)uffff;
}

/* expect r1: long = -1 */
/* expect r2: long = 0x7FFF */
/* expect r3: long = -32768 */
/* expect r4: long = -1 */
/* expect r5: long = -128 */
/* expect r6: long = 127 */
/* expect r7: long = 0xFFFF */
/* expect r8: long = 0x8000 */
/* expect r9: long = 255 */
/* expect r10: long = 128 */
/* expect v1: unsigned long = 0xFFFFFFFF */
/* expect v2: unsigned long = 0xFFFFFFFF */
/* expect v3: unsigned long = 0xFFFF */
/* expect r11: long = -1 */
/* expect v4: unsigned long = 3000000000 */
/* expect r12: long = 0 */
/* expect v5: unsigned long = 0 */
/* expect g1: float = -2147483648.0 */
/* expect g2: float = -1.0 */
/* expect g3: float = 123456.0 */
/* expect g4: float = 4026531840.0 */
/* expect g5: float = -1.0 */
/* expect g6: float = 65535.0 */
