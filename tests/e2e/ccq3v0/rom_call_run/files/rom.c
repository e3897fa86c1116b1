/*
 * Calls ROM entry points with a global's address and then a local's, while k lives across the
 * calls.
 */
#pragma hromcall
unsigned char val = 0x30;
extern unsigned char r1, r2, r3, after, r4;
void main(void)
{
    register unsigned char k = 0x11;
    unsigned char loc[2];
    loc[0] = 0x40;
    r1 = __hromcall(0x2000, 5, &val);
    r2 = __hromcalla(0x2010, 7, &val);
    /* Reads k after two calls, so the sum is right only if they preserved it. */
    after = k + r1;
    r4 = __hromcall(0x2000, 1, loc);
}
