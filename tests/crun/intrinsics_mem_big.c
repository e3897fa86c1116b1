/* memset and memcpy of 300 bytes, a constant and an unsigned int count, on the chip whose RAM
   holds the destination: the block's first and last bytes written (copies compared with
   their source), the byte past it as it was. */
/* crun settings: b48, b48+nq, b48+nj, b48+asm */
#pragma inline
#define src ((unsigned char *)0x0100)
unsigned char dst[304];
unsigned int w300 = 300;
unsigned char first[4], last[4], past[4];

static void clear(void)
{
    unsigned int i;
    for (i = 0; i < sizeof dst; i++)
        dst[i] = 0x11;
}

/* The block's first and last byte, and the one after it. */
static void ends(int k)
{
    first[k] = dst[0];
    last[k] = dst[299];
    past[k] = dst[300];
}

void main(void)
{
    clear(); memset(dst, 0xE7, 300); ends(0);
    clear(); memset(dst, 0xE7, w300); ends(1);
    clear(); memcpy(dst, src, 300); ends(2);
    clear(); memcpy(dst, src, w300); ends(3);
    first[2] -= src[0];
    last[2] -= src[299];
    first[3] -= src[0];
    last[3] -= src[299];
}
/* expect first: unsigned char[4] = 0xE7, 0xE7, 0, 0 */
/* expect last: unsigned char[4] = 0xE7, 0xE7, 0, 0 */
/* expect past: unsigned char[4] = 0x11, 0x11, 0x11, 0x11 */
