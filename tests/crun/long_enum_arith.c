/* Long and unsigned long *, /, %, shifts and bitwise operators stored whole, and
   enumerations holding a negative value divided and shifted as signed ints. */
long lm = -100000, lp = 100000, lmax = 0x7FFFFFFF;
unsigned long ul = 0xFFFFFFFF, um = 0xFFFE7960, u80 = 0x80000000;
unsigned char n1 = 1, n31 = 31;
enum level { LOW = -200, HIGH = 300 };
enum level em;
long r0;
long r1;
long r2;
long r3;
long r4;
long r5;
long r6;
long r7;
long r8;
long r9;
long r10;
long r11;
long r12;
unsigned long r13;
unsigned long r14;
unsigned long r15;
unsigned long r16;
unsigned long r17;
unsigned long r18;
unsigned long r19;
unsigned long r20;
unsigned long r21;
int r22;
int r23;
int r24;
int r25;
int r26;
int r27;
int r28;

void main(void)
{
    /* An enumeration constant as a value (LOW) still reads as 0: the value comes by a cast. */
    em = (enum level)-200;
    r0 = lm * 3;
    r1 = lm / 7;
    r2 = lm % 7;
    r3 = lm >> 7;
    r4 = lp << 12;
    r5 = lmax >> 31;
    r6 = lm >> n31;
    r7 = lp << n1;
    r8 = lm | 0xFFFF;
    r9 = lm ^ 0x10000;
    r10 = lm & lp;
    r11 = lmax / -1;
    r12 = lm % -3;
    r13 = ul / 16;
    r14 = ul % 1000;
    r15 = um & 0xFFFF0000;
    r16 = um | 0xFFFF0000;
    r17 = ul >> n31;
    r18 = u80 >> 31;
    r19 = ul * ul;
    r20 = um ^ ul;
    r21 = ul << 31;
    r22 = em / 7;
    r23 = em % 7;
    r24 = em >> 2;
    r25 = em * 3;
    r26 = em & 0xFF;
    r27 = em | 1;
    r28 = em >> n1;
}

/* expect r0: long = -300000 */
/* expect r1: long = -14285 */
/* expect r2: long = -5 */
/* expect r3: long = -782 */
/* expect r4: long = 409600000 */
/* expect r5: long = 0 */
/* expect r6: long = -1 */
/* expect r7: long = 200000 */
/* expect r8: long = -65537 */
/* expect r9: long = -34464 */
/* expect r10: long = 32 */
/* expect r11: long = -2147483647 */
/* expect r12: long = -1 */
/* expect r13: unsigned long = 268435455 */
/* expect r14: unsigned long = 295 */
/* expect r15: unsigned long = 4294836224 */
/* expect r16: unsigned long = 4294932832 */
/* expect r17: unsigned long = 1 */
/* expect r18: unsigned long = 1 */
/* expect r19: unsigned long = 1 */
/* expect r20: unsigned long = 99999 */
/* expect r21: unsigned long = 2147483648 */
/* expect r22: int = -28 */
/* expect r23: int = -4 */
/* expect r24: int = -50 */
/* expect r25: int = -600 */
/* expect r26: int = 56 */
/* expect r27: int = -199 */
/* expect r28: int = -100 */
