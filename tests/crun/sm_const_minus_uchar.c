/* Static model: an int or unsigned constant minus an unsigned char (the byte's neighbour in
   memory is not zero, so reading the byte as a word shows): constants of 256 and more through
   the mixed word-and-byte form, below 256 as a byte subtraction with the borrow (C's
   promotions: the default c letter keeps a byte-sized constant minus a byte in bytes). */
unsigned char u0 = 0, u1 = 1, uff = 0xFF, u179 = 179;
unsigned char fence = 0x55;
unsigned r0, r1, r2, r3;
int i0, i1, i2, i3, i4;
/* expect r0: unsigned = 65337u - 179u */
/* expect r1: unsigned = 0x8000u - 0xFFu */
/* expect r2: unsigned = 256u - 1u */
/* expect r3: unsigned = 65535u - 0u */
/* expect i0: int = 1000 - 255 */
/* expect i1: int = -1 - 179 */
/* expect i2: int = 255 - 255 */
/* expect i3: int = 7 - 179 */
/* expect i4: int = 300 - 1 - 255 */
/* crun settings: a12+sm+nc, d16+sm+nc, b48+sm+nc, a12+sm+nc+nq, a12+sm+nc+asm, a12+sm+nc+cn, a12+nc */
void main(void)
{
    r0 = 65337u - u179;
    r1 = 0x8000u - uff;
    r2 = 256u - u1;
    r3 = 65535u - u0;
    i0 = 1000 - uff;
    i1 = -1 - u179;
    i2 = 255 - uff;
    i3 = 7 - u179;
    i4 = (300 - u1) - uff;
}
