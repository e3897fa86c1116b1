/* A structure copy into a local: 260 bytes in a loop of 256 and one of 4;
   an int copied from one local to another byte by byte, and 0 stored into a local. */
/* crun settings: default, smdefault */
struct S260 { char head; char fill[258]; char last; };
const struct S260 rom260 = { 43, { 1, 2, 3 }, 98 };
char head260, last260;
int copied, zero = 5, iz = 66;

void main(void)
{
    struct S260 big;
    int x, y, z;
    big = rom260;
    head260 = big.head;
    last260 = big.last;
    x = 0x1234;
    y = x;
    copied = y;
    z = 0;
    zero = z;
    iz = 0;
}
/* expect head260: char = 43 */
/* expect last260: char = 98 */
/* expect copied: int = 0x1234 */
/* expect zero: int = 0 */
/* expect iz: int = 0 */
