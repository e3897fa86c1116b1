/* Bit-fields reached through a pointer and compounded: every operator on a 3-bit field in one
   byte and on a 9-bit field across two, from variables, and increments through the pointer. */
/* crun settings: default, smdefault */
struct F {
    unsigned low : 3;
    unsigned nine : 9;
    unsigned top : 4;
} f0;
unsigned char three = 3, one = 1;
unsigned big = 300;
struct F *p = &f0;

void main(void)
{
    p->low = 5;
    p->nine = 0x1A5;
    p->top = 9;
    p->low += three;
    p->nine -= big;
    p->top *= three;
    p->low |= one;
    p->nine ^= big;
    p->top >>= one;
    p->low <<= one;
    p->nine++;
    --p->top;
}
/* expect f0: unsigned = 0x4ab2 */
