/* mul16: the largest product and one with a carry into the high word */
unsigned long r1, r2;
/* expect r1: unsigned long = 0xFFFE0001 */
/* expect r2: unsigned long = 0x1234 * 0x5678 */
int main(void)
{
    r1 = mul16(0xFFFF, 0xFFFF);
    r2 = mul16(0x1234, 0x5678);
    return 0;
}
