/* Static model: ++ and -- of special-function registers, prefix and postfix with the value
   used and unused; P0 and P1 lie in the short direct area (stepped in place), PM0 beyond it
   (read, stepped and written back). */
#pragma sfr
unsigned char r0, r1, r2, r3, r4, r5, r6, r7;
/* expect r0: unsigned char = 0xFF */
/* expect r1: unsigned char = 0xFF */
/* expect r2: unsigned char = 0 */
/* expect r3: unsigned char = 0x7F */
/* expect r4: unsigned char = 0x81 */
/* expect r5: unsigned char = 0x80 */
/* expect r6: unsigned char = 0xFE */
/* expect r7: unsigned char = 4 */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+asm, a12+sm+nq, a12+sm+cn, a12+sm+ql3, smoptions, a12, d16, a12+route, a12+nq+route */
void main(void)
{
    P0 = 0xFE;
    P0++;
    r0 = P0++;
    r1 = --P0;
    ++P0;
    r2 = P0;
    P1 = 0x80;
    r3 = --P1;
    r4 = ++P1 + 1;
    r5 = P1--;
    P1--;
    PM0 = 0xFF;
    r6 = --PM0;
    PM0--;
    r7 = ++PM0 - 0xFA;
}
