/* memset and memcpy of 300 bytes, a constant and an unsigned int count, on the chip whose RAM
   holds the destination; the first byte past the block stays as it was. */
/* crun settings: b48, b48+nq, b48+nj, b48+asm */
#pragma inline
#define src ((unsigned char *)0x0100)
unsigned char dst[304];
unsigned int w300 = 300;
unsigned int counts[4];
unsigned char past[4];

static void clear(void)
{
    unsigned int i;
    for (i = 0; i < sizeof dst; i++)
        dst[i] = 0x11;
}

static unsigned int count_of(unsigned char v)
{
    unsigned int i, k = 0;
    unsigned char c;
    for (i = 0; i < sizeof dst; i++) {
        c = dst[i];
        k += c == v;
    }
    return k;
}

static unsigned int copied(void)
{
    unsigned int i;
    unsigned char c, d;
    for (i = 0; i < sizeof dst; i++) {
        c = dst[i];
        d = src[i];
        if (c != d)
            break;
    }
    return i;
}

void main(void)
{
    clear(); memset(dst, 0xE7, 300); counts[0] = count_of(0xE7); past[0] = dst[300];
    clear(); memset(dst, 0xE7, w300); counts[1] = count_of(0xE7); past[1] = dst[300];
    clear(); memcpy(dst, src, 300); counts[2] = copied(); past[2] = dst[300];
    clear(); memcpy(dst, src, w300); counts[3] = copied(); past[3] = dst[300];
}
/* expect counts: unsigned int[4] = 300, 300, 300, 300 */
/* expect past: unsigned char[4] = 0x11, 0x11, 0x11, 0x11 */
