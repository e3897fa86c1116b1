/* Compare chains on switch values that the code generator leaves byte-exchanged in AX
   (a masked comparison result, a high byte, a masked word): every case must see the value
   as it is, with and without the peephole rules that drop exchanges before compares. */
unsigned gu = 0xFFFF;
unsigned long gul = 3;
int gi = 0x0102;
int r_cmp[3], r_hi[4], r_mask[4];

static int by_compare(unsigned a, unsigned long b)
{
    switch ((a != b) & 7) {
    case 0: return 10;
    case 1: return 11;
    case 7: return 17;
    }
    return -1;
}

static int by_high(int v)
{
    switch ((v >> 8) & 0xFF) {
    case 0: return 20;
    case 1: return 21;
    case 2: return 22;
    default: return 29;
    }
}

static int by_mask(int v)
{
    switch (v & 0x0F) {
    case 1: return 31;
    case 2: return 32;
    case 3: return 33;
    case 4: return 34;
    }
    return 30;
}

void main(void)
{
    r_cmp[0] = by_compare(gu, gul);
    r_cmp[1] = by_compare(3, gul);
    r_cmp[2] = by_compare(gu, 0xFFFF);
    r_hi[0] = by_high(gi);
    r_hi[1] = by_high(gi - 0x100);
    r_hi[2] = by_high(0x00FF);
    r_hi[3] = by_high(gi + 0x300);
    r_mask[0] = by_mask(gi);
    r_mask[1] = by_mask(gi + 1);
    r_mask[2] = by_mask(gi - 1);
    r_mask[3] = by_mask(gi + 2);
}
/* expect r_cmp: int[3] = 11, 10, 10 */
/* expect r_hi: int[4] = 21, 20, 20, 29 */
/* expect r_mask: int[4] = 32, 33, 31, 34 */
/* crun settings: default, a12+nq, a12+pn, a12+asm+nq, a12+qc, a12+ql1, d16+nq */
