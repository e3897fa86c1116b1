/* Conversions into long and float stores: an int cast to long through the run-time argument
   area (the high word from bit 7 of its byte 1), an unsigned char zero-extended there, a
   char and an unsigned int widened in AX:BC by assignment, a long to float and back through
   lstof and ftols. */
int i = -2;
unsigned char uc = 200;
char c = -3;
unsigned u = 0xFFFF;
long l;
unsigned long ul;
float f;

void widen(void)
{
    l = (long)i;
    ul = (unsigned long)uc;
    l = c;
    ul = u;
    f = (float)l;
    l = (long)f;
}
