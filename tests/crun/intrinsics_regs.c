/* Accumulator built-ins: values set into A or AX, worked on in place and taken back. */
/* crun settings: default, sm4, sm0+asm, sm16+nq, sm4+d16 */
#pragma REALREGISTER
unsigned char v = 0x85, p = 0x21;
unsigned char neg, abs1, abs2, com, shl, shr, ashr, inc, rot;
unsigned int ax;
/* expect neg: unsigned char = 0x7B */
/* expect abs1: unsigned char = 0x7B */
/* expect abs2: unsigned char = 0x21 */
/* expect com: unsigned char = 0x7A */
/* expect shl: unsigned char = 0x0A */
/* expect shr: unsigned char = 0x42 */
/* expect ashr: unsigned char = 0xC2 */
/* expect inc: unsigned char = 0x86 */
/* expect rot: unsigned char = 0xC2 */
/* expect ax: unsigned int = 0x1234 */
void main(void)
{
    __seta(v);
    __nega();
    neg = __geta();
    __seta(v);
    __absa();
    abs1 = __geta();
    __seta(p);
    __absa();
    abs2 = __geta();
    __seta(v);
    __coma();
    com = __geta();
    __seta(v);
    __shla();
    shl = __geta();
    __seta(v);
    __shra();
    shr = __geta();
    __seta(v);
    __ashra();
    ashr = __geta();
    __seta(v);
    __inca();
    inc = __geta();
    __seta(v);
    __rora();
    rot = __geta();
    __setax(0x1234);
    ax = __getax();
}
