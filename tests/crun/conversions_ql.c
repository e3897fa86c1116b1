/* Chars widened to int through the run-time routine ctoi (the long-via-library option),
   unsigned chars still by zero, longs at ordinary addresses read through dellab. */
/* crun options: -QL3 */
char cm1 = -1, c7f = 0x7F, cm80 = -128;
unsigned char uc80 = 0x80;
long l1 = 0x12345678, lm1 = -1;
int r1, r2, r3, r4, r5, r6;

void main(void)
{
    r1 = cm1;
    r2 = c7f;
    r3 = cm80;
    r4 = uc80;
    r5 = (int)(long)cm80;
    r6 = (int)l1 + (int)lm1;
}

/* expect r1: int = -1 */
/* expect r2: int = 127 */
/* expect r3: int = -128 */
/* expect r4: int = 128 */
/* expect r5: int = -128 */
/* expect r6: int = 0x5677 */
