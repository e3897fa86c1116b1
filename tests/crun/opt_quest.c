/* A conditional expression as the right operand while the left one is live in a register:
   the left value is saved around the arms and comes back after them, and the result of the
   arms must not be overwritten by it (word, byte and long results, ?: nested). */
int gi = 0x1234, gz = 0, gone = 1;
unsigned gu = 256;
unsigned char guc = 200, gb = 1;
long gl0 = 0, gl1 = 0x10000L;
int r_or, r_add, r_sub, r_cmp, r_nest;
unsigned char r_byte, r_bcmp;
long r_long, r_lor;

static int wor(unsigned y) { return (y && 256) | (gl0 ? 200 : gu); }
static unsigned char bcmp(unsigned char b) { return (b + 100) > (gz ? guc : 5); }

void main(void)
{
    r_or = wor(3);
    r_add = gi + (gone ? gi : 7);
    r_sub = gi - (gz ? 1 : gu);
    r_cmp = (gi > (gone ? 0x1000 : 0x2000)) + (gi < (gz ? 0 : 0x2000)) * 2;
    r_nest = gi + (gone ? (gz ? 1 : 2) : 3) * 16;
    r_byte = gb + (gone ? guc : 3);
    r_bcmp = bcmp(gb);
    r_long = gl1 + (gone ? gl1 : 5L);
    r_lor = gl1 | (gz ? 1L : (long)gu);
}
/* expect r_or: int = 257 */
/* expect r_add: int = 0x2468 */
/* expect r_sub: int = 0x1134 */
/* expect r_cmp: int = 3 */
/* expect r_nest: int = 0x1234 + 32 */
/* expect r_byte: unsigned char = 201 */
/* expect r_bcmp: unsigned char = 1 */
/* expect r_long: long = 0x20000 */
/* expect r_lor: long = 0x10100 */
/* crun settings: default, a12+nq, a12+pn, a12+asm+nq, a12+qc, a12+ql1, d16+nq */
