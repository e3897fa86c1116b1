/* &, | and ^ of bits: one into CY, the other applied with and1, or1 or xor1. */
bit b1, b2, b3;

void main(void)
{
    b3 = b1 & b2;
    b3 = b1 | b2;
    b3 = b1 ^ b2;
}
