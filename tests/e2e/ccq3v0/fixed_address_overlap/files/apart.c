/* Fixed-address variables side by side, none sharing a byte. */
__directmap unsigned int a = 0xFD00;
__directmap long l = 0xFD02;
__directmap unsigned char c = 0xFD06;

void touch(void)
{
    a = c;
    l = a;
}
