/* &, | and ^ of bits and of bits of a byte: one into CY, the other applied with and1, or1 or
   xor1. */
sreg unsigned char x;
bit b1, b2, b3;

void main(void)
{
    b3 = b1 & b2;
    b3 = b1 | b2;
    b3 = b1 ^ b2;
    b3 = x.1 & b1;
    b3 = b1 | x.6;
}
