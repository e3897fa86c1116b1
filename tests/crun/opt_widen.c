/* Char operands widened to int as C promotes them (-q without c): the carry of a byte sum
   and the borrow of a byte difference reach the high byte, constants added one after the
   other to a widened byte, and a widened sum of a sum compared and stored. */
/* crun options: -qjlvw */
unsigned char u1 = 1, uff = 0xFF, u80 = 0x80, u7 = 7;
signed char s80 = -128, s7f = 0x7F;
int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10;
long r11;

void main(void)
{
    r1 = u1 + 255 + 1;
    r2 = uff + 1 + 1;
    r3 = u80 + u80 + 1;
    r4 = u1 - 2 - 3;
    r5 = uff + uff - 1;
    r6 = s80 - 1 - 1;
    r7 = s7f + 1 + 1;
    r8 = (uff + u1 > 255) + (uff + u1 == 0) * 2;
    r9 = u7 + 250 - 1;
    r10 = (u80 + u80) >> 1;
    r11 = uff + 1L + u80;
}
/* expect r1: int = 257 */
/* expect r2: int = 257 */
/* expect r3: int = 257 */
/* expect r4: int = -4 */
/* expect r5: int = 509 */
/* expect r6: int = -130 */
/* expect r7: int = 129 */
/* expect r8: int = 1 */
/* expect r9: int = 256 */
/* expect r10: int = 128 */
/* expect r11: long = 384 */
/* crun settings: a12, a12+pn, a12+pv, a12+pc, d16, b48, a12+asm */
