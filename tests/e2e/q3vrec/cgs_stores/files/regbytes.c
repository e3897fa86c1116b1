/* Updates two register chars and copies them to globals. */
char c = 9, r_a, r_b;
int k;
void main(void)
{
    register char ra = 3;
    register char rb;
    rb = c;
    ra += 0x10;
    rb -= 2;
    ra |= 0x40;
    rb ^= 0x0F;
    /* ra goes 3, 0x13, 0x53 and rb goes 9, 7, 8. */
    r_a = ra;
    r_b = rb;
}
