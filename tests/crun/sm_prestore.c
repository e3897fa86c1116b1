/* Values just stored and read again by the next statement: the generator loads them back
   first (so the store/reload pair can be dropped), under the peephole and without it. */
/* crun settings: a12+sm, a12+sm+cn, a12+sm+nq, a12+sm+asm, d16+sm, a12+sm16+zm, smoptions, a12, d16 */
char g, h, k;
unsigned char u, v;
int w, x, y;
unsigned z;
unsigned uw, ux;
char bytes[4];

/* expect g: char = 7 */
/* expect h: char = 7 + 5 */
/* expect k: char = (7 | 0x30) ^ 0x0F */
/* expect u: unsigned char = 200 */
/* expect v: unsigned char = (200 + 100) & 0xFF */
/* expect w: int = 1000 */
/* expect x: int = 1000 + 300 */
/* expect y: int = (1000 + 300) & 0x0FF0 */
/* expect z: unsigned = 0x3400 */
/* expect uw: unsigned = 0x8765 */
/* expect ux: unsigned = (0x8765 << 9) & 0xFFFF */
/* expect bytes: char[4] = {7, 19, 0, 0} */

void main(void)
{
    g = 7;
    h = 5 + g;
    k = g | 0x30;
    k ^= 0x0F;
    u = 200;
    v = 100 + u;
    w = 1000;
    x = 300 + w;
    y = x & 0x0FF0;
    z = 0x1234;
    z = z << 8;
    uw = 0x8765;
    ux = uw << 9;
    bytes[0] = g;
    bytes[1] = h;
    bytes[1] += g;
}
