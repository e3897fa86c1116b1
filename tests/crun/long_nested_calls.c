/* Long operations through the library nested on the right of another: the outer left waits
   in registers while the right's own operation calls the library with a constant operand
   (the left's value must survive that call), or a division whose operands meet in the
   argument areas through AX. */
unsigned char guc = 127;
int gi = 256;
unsigned long ga = 3956853232UL, gb = 1315818891UL;
long gl = -1652806599L;

unsigned long r_or, r_and, r_xor, r_add, r_mul;
long r_sub, r_rem;
unsigned long r_quot;
signed char gsc = 8;
int gdiv = 128;
unsigned long gsmall = 32767UL, gtwo = 2UL;

void main(void)
{
    r_or = ((ga | guc) | gi) - ((gb + 128) | ((signed char)122 - 273u));
    r_and = ((ga | guc) ^ gi) + ((gb + 128) & ((signed char)122 - 273u));
    r_xor = ((ga & guc) | gi) - ((gb - 7) ^ 0x12345678UL);
    r_add = ((ga | guc) + gi) ^ ((gb + 128) + 0x01010101UL);
    r_mul = ((ga ^ guc) | gi) + ((gb | 3) * 5UL);
    r_sub = ((gl | guc) + gi) - ((gl + 99) | 0x0F0F0F0FL);
    r_rem = ((gsmall | (gsc % (unsigned char)255)) >= ((266L + gtwo) % ((int)gdiv)));
    r_quot = (ga | gsc) - ((ga + 266L) / gdiv);
}

/* expect r_or: unsigned long = 2641021588 */
/* expect r_and: unsigned long = 3956905736 */
/* expect r_xor: unsigned long = 2745591156 */
/* expect r_add: unsigned long = 2763392499 */
/* expect r_mul: unsigned long = 1946012998 */
/* expect r_sub: long = -33751584 */
/* expect r_rem: long = 1 */
/* expect r_quot: unsigned long = 3925940323 */
