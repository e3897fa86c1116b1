/* Sums of squares and a quotient: long multiplication and division come from the
   run-time library. */
unsigned long squares;
unsigned int quotient;
unsigned char rest;

void main(void)
{
    unsigned int i;
    unsigned long s = 0;
    for (i = 1; i <= 300; i++)
        s += (unsigned long)i * i;
    squares = s;
    quotient = (unsigned int)(s / 1000);
    rest = (unsigned char)(s % 251);
}
