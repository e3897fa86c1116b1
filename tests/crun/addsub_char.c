/* Char arithmetic as C promotes it (without -QC): unsigned char sums widened through the
   carry, differences through the borrow, char with unsigned char, constants on either side;
   bit sums and products kept to their low bit. */
/* crun settings: default, smdefault */
/* crun options: -qjlvw */
unsigned char uc0 = 0, uc1 = 1, ucff = 0xFF, uc80 = 0x80, uc7f = 0x7F, uc200 = 200;
char c0 = 0, c1 = 1, cm1 = -1, c7f = 0x7F, cm80 = -128;
int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12;
unsigned char t1, t2;
char s1;
bit one, one2, zero;
bit k1, k2, k3, k4;

void main(void)
{
    r1 = ucff + uc1;
    r2 = uc200 + uc200;
    r3 = uc0 - uc1;
    r4 = uc80 - ucff;
    r5 = ucff - uc7f;
    r6 = c7f + c1;
    r7 = cm80 - c1;
    r8 = cm1 + uc1;
    r9 = uc200 + 100;
    r10 = 3 - uc200;
    r11 = cm80 + cm1;
    r12 = uc0 + c0;
    t1 = ucff + uc1;
    t2 = uc0 - uc1;
    s1 = c7f + c1;
    one = 1;
    one2 = 1;
    zero = 0;
    k1 = one + one2;
    k2 = one - zero;
    k3 = one * zero;
    k4 = !zero;
}

/* expect r1: int = 256 */
/* expect r2: int = 400 */
/* expect r3: int = -1 */
/* expect r4: int = -127 */
/* expect r5: int = 128 */
/* expect r6: int = 128 */
/* expect r7: int = -129 */
/* expect r8: int = 0 */
/* expect r9: int = 300 */
/* expect r10: int = -197 */
/* expect r11: int = -129 */
/* expect r12: int = 0 */
/* expect t1: unsigned char = 0 */
/* expect t2: unsigned char = 255 */
/* expect s1: char = -128 */
/* expect k1: bit = 0 */
/* expect k2: bit = 1 */
/* expect k3: bit = 0 */
/* expect k4: bit = 1 */
