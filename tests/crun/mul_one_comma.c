/* A product of a char 1 that reaches the code generator unfolded (behind a comma) and an
   unsigned char is the int C makes of the unsigned char: the static model kept the product
   typed as the char 1 while its value was the word in a register, and later read a byte of
   the pair ("mov a,bc", which the object writer encoded as another instruction). */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc, smoptions+nc */
unsigned char guc0 = 200, guc1 = 111, uc255 = 255;
int gi1 = -1, r1, r2, r4;
unsigned vu = 5;
unsigned r3;
/* expect r1: int = 200 + 111 */
/* expect r2: int = 255 - 3 */
/* expect r3: unsigned = 254 */
/* expect r4: int = 200 * 2 */
/* expect gi1: int = 0 */
/* expect vu: unsigned = 9 */
void main(void)
{
    r1 = ((((++vu), (char)1) * guc0) + ((gi1++), guc1));
    r2 = (uc255 * ((++vu), (char)1)) - 3;
    r3 = (((++vu), (unsigned char)1) * uc255) + 65535u;
    r4 = (((++vu), (char)1) * guc0) << 1;
}
