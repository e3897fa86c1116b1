/* The carry built-ins: set from constants and from a variable (converted to bit as an
   assignment to a bit converts it: its low bit), taken as a bit value. */
/* crun settings: default, sm4, sm0+asm, sm16+nq, sm4+d16 */
#pragma REALREGISTER
unsigned char one = 7, zero = 0;
unsigned char c1, c2, c3, c4, c5;
/* expect c1: unsigned char = 1 */
/* expect c2: unsigned char = 0 */
/* expect c3: unsigned char = 1 */
/* expect c4: unsigned char = 0 */
/* expect c5: unsigned char = 1 */
void main(void)
{
    __setcy(1);
    c1 = __getcy();
    __setcy(0);
    c2 = __getcy();
    __setcy(one);
    c3 = __getcy();
    __setcy(zero);
    c4 = __getcy();
    __not1cy();
    c5 = __getcy();
}
