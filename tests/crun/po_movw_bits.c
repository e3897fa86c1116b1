/* Read-modify-write of words through a pointer pair: the low byte of an int combined with a
   mask and stored back (and, or, xor), words at fixed addresses, bits set and cleared
   through a pointer, and an int field of a structure reached through a pointer. */
int w0 = 0x1234, w1 = 0x00F0, w2 = 0x5555;
unsigned w3 = 0xFFFF;
unsigned char bytes[4] = {0x0F, 0xF0, 0x55, 0xAA};
struct s { int a; int b; } st = {0x0102, 0x0304};
int r0, r1;

void setbits(unsigned char *p)
{
    *p |= 0x80;
    p[1] &= 0x7F;
    p[2] ^= 0x01;
}

void bump(struct s *q)
{
    q->a += 1;
    q->b = q->a;
    q->b++;
}

void main(void)
{
    w0 &= 0xFF0F;                /* 0x1204 */
    w1 |= 0x000F;                /* 0x00FF */
    w2 ^= 0x00FF;                /* 0x55AA */
    w3 &= 0xFF00;                /* 0xFF00 */
    setbits(bytes);              /* 0x8F, 0x70, 0x54, 0xAA */
    bytes[3] &= ~0x02;           /* 0xA8 */
    bump(&st);                   /* a 0x0103, b 0x0104 */
    r0 = st.a + st.b;            /* 0x0207 */
    r1 = w0 ^ w2;                /* 0x1204 ^ 0x55AA = 0x47AE */
}
/* expect w0: int = 0x1204 */
/* expect w1: int = 0x00FF */
/* expect w2: int = 0x55AA */
/* expect w3: unsigned = 0xFF00 */
/* expect bytes: unsigned char[4] = {0x8F, 0x70, 0x54, 0xA8} */
/* expect st: {int, int} = {0x0103, 0x0104} */
/* expect r0: int = 0x0207 */
/* expect r1: int = 0x47AE */
/* crun settings: default, a12+ql3, a12+ql4, d16+ql1, a12+qh, b48+qh, a12+qw2, a12+qw2+asm */
