/* An unsigned word that the generator folds to a constant (u | -1 absorbed by its constant,
   ~(u & 0), -((u & 0) | 1): each is the unsigned 0FFFFH) as the right side of a long
   compound assignment or sum: widened from its own type, so += adds 65535 (with the carry
   into the high word), -= subtracts it, &= keeps the low word, |= and ^= touch only the
   low word; a constant folded from two such constants is held the same way. */
unsigned gu = 126u;
int gi = 5;
unsigned long a1 = 0xFF263AADUL, a2 = 0x0000FFFFUL, a3 = 0x12345678UL, a4 = 0x12345678UL;
unsigned long a5 = 0x12345678UL, a6 = 0x00010000UL, a7 = 0x00000002UL, a8 = 0x12345678UL;
unsigned long n1 = 0x12345678UL, n2 = 0x12345678UL, n3 = 0x12345678UL, n4 = 0x12345678UL;
unsigned long n5, n6;
long l1 = -1L, l2 = 100000L, l3 = 7L, l4 = 5L;
unsigned long w1 = 0x0001FFFFUL;
void main(void)
{
    a1 += (gu | (char)-1);
    a2 += (gu | -1);
    a3 &= (gu | -1);
    a4 ^= (gu | 0xFFFFu);
    a5 |= (gu | -1);
    a6 -= (gu | -1);
    a7 *= (gu | -1);
    a8 += ((gu & 0) | -1);
    n1 += ~(gu & 0);
    n2 += -((gu & 0) | 1);
    n3 &= ~(gu & 0);
    n4 -= -((gu & 0) | 1);
    n5 = ~(gu & 0);
    n6 = -((gu & 0) | 1);
    l1 += (gu | -1);
    l2 -= (gu | -1);
    l3 += (gi | -1);
    l4 += ~(gu & 0);
    w1 = w1 + (gu | -1);
}
/* expect a1: unsigned long = 0xFF263AADUL + 0xFFFF */
/* expect a2: unsigned long = 0x0001FFFE */
/* expect a3: unsigned long = 0x00005678 */
/* expect a4: unsigned long = 0x1234A987 */
/* expect a5: unsigned long = 0x1234FFFF */
/* expect a6: unsigned long = 1 */
/* expect a7: unsigned long = 0x0001FFFE */
/* expect a8: unsigned long = 0x12345678UL + 0xFFFF */
/* expect n1: unsigned long = 0x12345678UL + 0xFFFF */
/* expect n2: unsigned long = 0x12345678UL + 0xFFFF */
/* expect n3: unsigned long = 0x5678 */
/* expect n4: unsigned long = 0x12345678UL - 0xFFFF */
/* expect n5: unsigned long = 0xFFFF */
/* expect n6: unsigned long = 0xFFFF */
/* expect l1: long = 65534 */
/* expect l2: long = 100000 - 65535 */
/* expect l3: long = 6 */
/* expect l4: long = 5 + 0xFFFF */
/* expect w1: unsigned long = 0x0002FFFE */
/* crun settings: default, a12+nc, d16+nc+nq, a12+nc+ql3, b48+nc, a12+asm+nc */
