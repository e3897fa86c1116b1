/* memset and memcpy expanded in line: counts 0, 1, 255, 256 and 257 as constants and
   in unsigned char and unsigned int variables (a variable count of 0 touches nothing), to
   static buffers and through pointers, the destination pointer as the value; swap4 and
   swap4m. Each check counts the bytes written and looks at the first byte past them. The
   source is the program's own code in ROM; 300 bytes need the larger RAM of
   intrinsics_mem_big.c. */
/* The static model without optimisation keeps 16 bytes more data than the chip's RAM
   below the short area holds beside the 260-byte buffer: no a12+sm+nq. */
/* crun settings: default, a12+sm, a12+sm+nj, d16+sm, b48+sm, a12+sm+route */
#pragma inline
#pragma rot
#define src ((unsigned char *)0x0100)
unsigned char dst[260];
/* The rest in the short direct area: the ordinary RAM below it holds little more than dst. */
sreg unsigned char *pd = dst, *ps = src;
sreg unsigned char n0 = 0, n1 = 1, n255 = 255;
sreg unsigned int w0 = 0, w256 = 256, w257 = 257;
sreg unsigned char nib = 0x3C, cell = 0xA5;

sreg unsigned int set_counts[8], cpy_counts[8];
sreg unsigned char past_set[8], past_cpy[8];
sreg int ret_ok;
sreg unsigned char sw1, sw2, sw3, sw4, sw5;
sreg unsigned int nr_count;
sreg unsigned char nr_past, nr_copied;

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

/* No frame: HL is free for the pointer (ror4); main's frame keeps it, so DE is taken there. */
static void swap_hl(void)
{
    sw4 = swap4m(&nib);
    sw5 = nib;
}

/* norec: the pointer parameter arrives in DE, the loops run the destination in HL. */
norec void fill3(unsigned char *d)
{
    memset(d, 0x5A, 3);
}

norec void copy2(unsigned char *d)
{
    memcpy(d, src, 2);
}

static void set_check(int k, unsigned int n)
{
    set_counts[k] = count_of(0xE7);
    past_set[k] = dst[n];
}

static void cpy_check(int k, unsigned int n)
{
    cpy_counts[k] = copied();
    past_cpy[k] = dst[n];
}

void main(void)
{
    unsigned char *r;
    clear(); memset(dst, 0xE7, 0); set_check(0, 0);
    clear(); memset(pd, 0xE7, 1); set_check(1, 1);
    clear(); memset(dst, 0xE7, 255); set_check(2, 255);
    clear(); memset(pd, 0xE7, 256); set_check(3, 256);
    clear(); memset(dst, 0xE7, 257); set_check(4, 257);
    clear(); memset(pd, 0xE7, w256); set_check(5, 256);
    clear(); memset(dst, 0xE7, n0); set_check(6, 0);
    clear(); r = memset(pd, 0xE7, w257); set_check(7, 257);
    ret_ok = r == dst;
    clear(); memcpy(dst, src, 0); cpy_check(0, 0);
    clear(); memcpy(pd, ps, 1); cpy_check(1, 1);
    clear(); memcpy(dst, ps, 255); cpy_check(2, 255);
    clear(); memcpy(pd, src, 256); cpy_check(3, 256);
    clear(); memcpy(dst, src, 257); cpy_check(4, 257);
    clear(); memcpy(pd, ps, w257); cpy_check(5, 257);
    clear(); memcpy(dst, ps, w0); cpy_check(6, 0);
    clear(); r = memcpy(pd, ps, n255); cpy_check(7, 255);
    ret_ok += (r == dst) * 2;
    sw1 = swap4(nib);
    sw2 = swap4m(&cell);
    sw3 = cell;
    swap_hl();
    clear();
    fill3(pd + 10);
    copy2(pd + 20);
    nr_count = count_of(0x5A);
    nr_past = dst[13];
    nr_copied = (dst[20] == src[0]) + (dst[21] == src[1]) + (dst[22] == 0x11);
}
/* expect set_counts: unsigned int[8] = 0, 1, 255, 256, 257, 256, 0, 257 */
/* expect past_set: unsigned char[8] = 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11 */
/* expect cpy_counts: unsigned int[8] = 0, 1, 255, 256, 257, 257, 0, 255 */
/* expect past_cpy: unsigned char[8] = 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11 */
/* expect ret_ok: int = 3 */
/* expect sw1: unsigned char = 0xC3 */
/* expect sw2: unsigned char = 0x5A */
/* expect sw3: unsigned char = 0x5A */
/* expect sw4: unsigned char = 0xC3 */
/* expect sw5: unsigned char = 0xC3 */
/* expect nr_count: unsigned int = 3 */
/* expect nr_past: unsigned char = 0x11 */
/* expect nr_copied: unsigned char = 3 */
