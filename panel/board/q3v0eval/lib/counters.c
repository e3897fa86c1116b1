/* The counter, the binary counter and the compare panel. */
#include "macros.h"
#include "counter.h"
#include "Counter.h"
#include "comp.h"

USHORT panel_cnt_value;

/* w: the count, bit 15 the input of the pass before (kept while reset holds the count). */
void panel_cnt(USHORT *w, UCHAR in, UCHAR reset, UCHAR type, USHORT v)
{
    USHORT n = *w;
    if (reset) {
        n = 0;
    } else if (in && !(n & 0x8000u)) {
        ++n;
        if (n > v) n = type == CNT_HOLDTYPE ? v : 0;
    }
    n &= 0x7FFFu;
    panel_cnt_value = n;
    if (in) n |= 0x8000u;
    *w = n;
}

static UCHAR bcnt_step(UCHAR a, UCHAR n)
{
    return (UCHAR)(a < n ? a + 1 : 0);
}

/* f->st: the count; f->prev: .0 c0, .1 c1, .2 r of the pass before. */
UCHAR panel_bcnt(PANEL_FF *f, UCHAR n, UCHAR r, UCHAR c0, UCHAR c1)
{
    UCHAR a = f->st;
    UCHAR b0 = (UCHAR)(f->prev & 1), b1 = (UCHAR)((f->prev >> 1) & 1);
    if (f->prev & 4)
        a = 0;
    else if (c0 && !b0 && b1)
        a = bcnt_step(a, n);
    if (r)
        a = 0;
    else if (!c1 && b1 && !c0)
        a = bcnt_step(a, n);
    f->st = a;
    f->prev = (UCHAR)((c0 ? 1 : 0) | (c1 ? 2 : 0) | (r ? 4 : 0));
    return a;
}

static UCHAR comp_values[2];
static UCHAR comp_next;

void panel_comp_param(UCHAR v)
{
    comp_values[comp_next & 1] = v;
    comp_next ^= 1;
}

/* 2 for A > B, 1 for A = B, 0 for A < B. */
UCHAR panel_comp_proc(void)
{
    comp_next = 0;
    if (comp_values[0] == comp_values[1]) return 1;
    return (UCHAR)(comp_values[0] > comp_values[1] ? 2 : 0);
}
