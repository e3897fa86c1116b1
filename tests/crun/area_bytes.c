/* The low word or byte of a long library result, still in the argument area, read byte by byte
   by a comparison or an operation: each byte comes from its own place in the area. */
unsigned char gzero = 0;
unsigned long gul = 65535UL, gmix = 0x12345678UL;
int r_gt, r_eq, r_lt;
unsigned r_and;
unsigned char r_byte;

void calc(unsigned long pul)
{
    unsigned char vuc = gzero;
    r_gt = (((unsigned)(pul << 23)) > ((!vuc) >> 4));
    r_eq = ((unsigned)(gmix << 4) == 0x6780u);
    r_lt = ((unsigned)(gmix >> 8) < (unsigned)((!vuc) << 9));
    r_and = ((unsigned)(gmix << 4)) & 0x0FF0u;
    r_byte = (unsigned char)(gmix >> 4) + 1;
}

void main(void)
{
    calc(gul);
}

/* expect r_gt: int = 0 */
/* expect r_eq: int = 1 */
/* expect r_lt: int = 0 */
/* expect r_and: unsigned = 1920 */
/* expect r_byte: unsigned char = 104 */
