/* Casts the stores of this stage reach: narrowing a long by renaming its parts, widening a
   char (sign) and an unsigned char (zero), longs built in the run-time argument area and
   narrowed again, float constants folded, bits to char and int and back, and a constant out of
   range in an assignment (401) but not inside a cast. */
bit b;
char c;
unsigned char uc;
int i;
unsigned int u;
long l;

void narrow(void)
{
    c = (char)l;
    i = (int)l;
    c = (char)i;
}

void widen(void)
{
    i = (int)c;
    u = (unsigned)uc;
    u = (unsigned)(long)i;
    c = (char)(unsigned long)uc;
    i = (int)(long)c;
}

void constants(void)
{
    c = (char)3.5;
    i = (int)-1.5;
    u = (unsigned)40000.0;
    c = (char)300;
    c = 300;
    i = (int)(long)0x8000;
}

void bits(void)
{
    c = (char)b;
    i = (int)b;
    b = (bit)i;
    b = (bit)l;
}
