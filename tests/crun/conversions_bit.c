/* Bits converted both ways: from char, int, long and float (bit 0 of the value, as the
   target keeps it), and back to char, int, long and float. */
char c3 = 3, c2 = 2;
int i0100 = 0x100, i7 = 7;
long l1 = 0x10001;
float f3 = 3.0;
bit b1, b2, b3, b4, b5, b6;
char r1;
int r2;
long r3;
float r4;
int r5, r6;

void main(void)
{
    b1 = (bit)c3;
    b2 = (bit)c2;
    b3 = (bit)i7;
    b4 = (bit)i0100;
    b5 = (bit)l1;
    b6 = (bit)f3;
    r1 = (char)b1;
    r2 = (int)b3;
    r3 = (long)b5;
    r4 = (float)b6;
    r5 = b2 + 10;
    r6 = (int)b4 + 20;
}

/* expect b1: bit = 1 */
/* expect b2: bit = 0 */
/* expect b3: bit = 1 */
/* expect b4: bit = 0 */
/* expect b5: bit = 1 */
/* expect b6: bit = 1 */
/* expect r1: char = 1 */
/* expect r2: int = 1 */
/* expect r3: long = 1 */
/* expect r4: float = 1.0 */
/* expect r5: int = 10 */
/* expect r6: int = 20 */
