/* + and - on int and unsigned at their limits, int with unsigned char on either side (the
   carry and borrow into the high byte), a value minus itself, a value plus itself, 0 minus a value, char sums kept in chars. */
int i1 = 1, im1 = -1, im1b = -1, imax = 0x7FFF, imin = -32768, k1000 = 1000, km300 = -300;
unsigned u1 = 1, umax = 0xFFFF, u8000 = 0x8000, u00ff = 0x00FF;
unsigned char uc1 = 1, ucff = 0xFF, uc80 = 0x80, uc200 = 200;
char c1 = 1, cm1 = -1, c7f = 0x7F, cm80 = -128;
int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15;
unsigned q1, q2, q3, q4, q5, q6, q7;
char s1, s2, s3;
unsigned char t1, t2;

void main(void)
{
    r1 = imax + im1;
    r2 = im1 + im1b;
    r3 = imin - im1;
    r4 = imax - imax;
    r5 = i1 - imax;
    r6 = k1000 + uc200;
    r7 = im1 + uc80;
    r8 = im1 - ucff;
    r9 = uc200 + km300;
    r10 = km300 + 44;
    r11 = 5 - k1000;
    r12 = imin + u1;
    r13 = 300 - km300;
    q1 = umax + u1;
    q2 = u8000 - u1;
    q3 = u1 - umax;
    q4 = u00ff + u1;
    q5 = umax + ucff;
    r14 = km300 + km300;
    r15 = 0 - k1000;
    q6 = u00ff + u00ff;
    q7 = 0 - u1;
    s1 = c7f + c1;
    s2 = cm80 - c1;
    s3 = cm1 + cm1;
    t1 = ucff + uc1;
    t2 = uc1 - ucff;
}

/* expect r1: int = 0x7FFE */
/* expect r2: int = -2 */
/* expect r3: int = -32767 */
/* expect r4: int = 0 */
/* expect r5: int = -32766 */
/* expect r6: int = 1200 */
/* expect r7: int = 127 */
/* expect r8: int = -256 */
/* expect r9: int = -100 */
/* expect r10: int = -256 */
/* expect r11: int = -995 */
/* expect r12: int = -32767 */
/* expect r13: int = 600 */
/* expect q1: unsigned = 0 */
/* expect q2: unsigned = 0x7FFF */
/* expect q3: unsigned = 2 */
/* expect q4: unsigned = 0x100 */
/* expect q5: unsigned = 0xFE */
/* expect r14: int = -600 */
/* expect r15: int = -1000 */
/* expect q6: unsigned = 0x1FE */
/* expect q7: unsigned = 0xFFFF */
/* expect s1: char = -128 */
/* expect s2: char = 127 */
/* expect s3: char = -2 */
/* expect t1: unsigned char = 0 */
/* expect t2: unsigned char = 2 */
