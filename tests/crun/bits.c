/* Bit variables stored from constants and variables, complemented by = ~b, = !b and ++, and
   their values used. */
/* crun settings: default, smdefault */
bit b1, b2, b3, b4, b5;
unsigned char r1, r2;

void main(void)
{
    b1 = 1;
    b2 = 1;
    b2 = ~b2;
    b3 = 0;
    b3 = !b3;
    b4 = 1;
    b4++;
    b5 = b1;
    r1 = b5;
    r2 = b4;
}
/* expect r1: unsigned char = 1 */
/* expect r2: unsigned char = 0 */
/* expect b1: bit = 1 */
/* expect b2: bit = 0 */
/* expect b3: bit = 1 */
/* expect b4: bit = 0 */
/* expect b5: bit = 1 */
