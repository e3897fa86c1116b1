/* 16x16 multiply into 32 bits */
unsigned long mul16(unsigned int a, unsigned int b)
{
    return (unsigned long)a * b;
}
