/* A product of an unsigned char constant and another constant that reaches the code generator
   unfolded (the comma hides it from the front end) is the int or unsigned int C makes of it:
   it kept the byte's type, so 40 * 119 was read back as its low byte, 152. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc, a12+ncnj, a12+sm+nc, a12+sm+nc+nq, d16+sm16+nc, a12+sm+nc+asm */
int gi = 5;
unsigned gu = 65534u;
int r1, r2, r3, r4, r5;
unsigned r6, r7, r8;
char r9;
/* expect r1: int = 4760 */
/* expect r2: int = 4760 */
/* expect r3: int = -120 */
/* expect r4: int = 25500 */
/* expect r5: int = -74 * 3 */
/* expect r6: unsigned = 80000 - 65536 */
/* expect r7: unsigned = 65536 - 200 */
/* expect r8: unsigned = 65534 / 4760 */
/* expect r9: char = 13 */
/* expect gu: unsigned = 13 */
/* expect gi: int = 6 */
void main(void)
{
    r1 = (gi, (unsigned char)40) * 119;
    r2 = 119 * (gi, (unsigned char)40);
    r3 = (gi, (unsigned char)40) * -3;
    r4 = (gi, (unsigned char)255) * (unsigned char)100;
    r5 = (gi, (char)-74) * 3;
    r6 = (gi, (unsigned char)40) * 2000u;
    r7 = (gi, (unsigned char)200) * 65535u;
    r8 = gu / ((gi, (unsigned char)40) * (unsigned char)119);
    r9 = (gu /= (((gi++), (unsigned char)40) * ((unsigned char)(char)119)));
}
