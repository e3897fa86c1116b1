/* A long parameter at the top of a frame of about 250 bytes: its words lie past [hl+253]
   and are reached through an address formed in a register pair. Loaded into BC:DE (a
   return value, an argument), the high word waits in DE while the low word is read: its
   address must not be formed in DE (the high word came back as that address; random
   program 2425). */
/* crun settings: c32, c32+nq, c32+nj, c32+nc, c32+nc+nq, c32+qw2, c32+asm, b48 */
long r[8];
unsigned long u[4];
static long take(long v) { return v; }
#define BIG(NAME, PAD)                                                                      \
    static long NAME(unsigned long p, unsigned q, long s)                                  \
    {                                                                                       \
        char pad[PAD];                                                                      \
        pad[0] = (char)q;                                                                   \
        pad[PAD - 1] = (char)s;                                                             \
        return (long)p + pad[0] - pad[PAD - 1];                                             \
    }                                                                                       \
    static long NAME##_ret(unsigned long p, unsigned q, long s)                            \
    {                                                                                       \
        char pad[PAD];                                                                      \
        pad[0] = (char)q;                                                                   \
        pad[PAD - 1] = (char)s;                                                             \
        return p;                                                                           \
    }                                                                                       \
    static long NAME##_arg(unsigned long p, unsigned q, long s)                            \
    {                                                                                       \
        char pad[PAD];                                                                      \
        pad[0] = (char)q;                                                                   \
        pad[PAD - 1] = (char)s;                                                             \
        return take(p) + pad[0];                                                            \
    }
BIG(b240, 240)
BIG(b244, 244)
BIG(b246, 246)
BIG(b248, 248)
/* expect r: long[8] = {0x12345678 + 2 - 3, 0x12345678, 0x12345678 + 2, -1, 0x7FFFFFFF, -5, -16777216 + 1, 0x0000FFFF} */
/* expect u: unsigned long[4] = {0xFFFFFFFF, 0xCAFEF00D, 0x00010000, 0x80000001} */
void main(void)
{
    r[0] = b240(0x12345678UL, 2, 3L);
    r[1] = b244_ret(0x12345678UL, 2, 3L);
    r[2] = b246_arg(0x12345678UL, 2, 3L);
    r[3] = b248_ret(0xFFFFFFFFUL, 1, 1L);
    r[4] = b240_ret(0x7FFFFFFFUL, 1, 1L);
    r[5] = b244(0xFFFFFFFFUL, 1, 5L);
    r[6] = b248_arg(0xFF000000UL, 1, 0L);
    r[7] = b246_ret(0x0000FFFFUL, 1, 0L);
    u[0] = b246_ret(0xFFFFFFFFUL, 0, 0L);
    u[1] = b240_arg(0xCAFEF00DUL, 0, 0L);
    u[2] = b248(0x00010000UL, 7, 7L);
    u[3] = b244_arg(0x80000000UL, 1, 0L);
}
