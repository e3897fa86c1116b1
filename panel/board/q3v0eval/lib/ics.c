/* The logic ICs that keep state or look a value up. */
#include "macros.h"
#include "74hc.h"

/* The tables of tables.asm: the decoder's outputs with one 0, the BCD decoder's segments
   a-g (bits 0-6) of the codes 0-15. */
extern const UCHAR panel_low_zero[8];
extern const UCHAR panel_segments[16];

UCHAR panel_ic283(UCHAR a, UCHAR b, UCHAR ci)
{
    return (UCHAR)(a + b + ci);
}

UCHAR panel_ic138(UCHAR g1, UCHAR g2a, UCHAR g2b, UCHAR s)
{
    if (!g1 || g2a || g2b) return 0xFF;
    return panel_low_zero[s & 7];
}

/* i: bit n is input n. */
UCHAR panel_ic148(UCHAR ei, UCHAR i)
{
    UCHAR n;
    if (ei) return 0x1F;
    for (n = 8; n-- > 0;)
        if (!((i >> n) & 1)) return (UCHAR)(0x10 | (7 - n));
    return 0x0F;
}

UCHAR panel_ic4511(UCHAR bi, UCHAR lt, UCHAR d)
{
    if (!lt) return 0x7F;
    if (!bi) return 0;
    return panel_segments[d & 15];
}

UCHAR panel_ic77(UCHAR *bt, UCHAR d, UCHAR en, UCHAR q)
{
    if (*bt) q = d;
    if (en) q = d;
    *bt = en;
    return q;
}

/* One call of the 112: preset or clear at 0 force the outputs; the first call with the
   clock at 0 after it was 1 takes J and K into the stored bit (st .3), the next shows it
   (.0 taken, .1 shown, .2 the clock was seen at 1). */
static void c112_call(PANEL_FF *f, UCHAR pr, UCHAR clr, UCHAR j, UCHAR k, UCHAR ck, UCHAR *q,
                      UCHAR *qn)
{
    if (!pr || !clr) {
        *q = (UCHAR)(!clr || pr);
        *qn = (UCHAR)(!pr || clr);
        return;
    }
    if (!ck && (f->st & 4) && !(f->st & 3)) {
        if (j) {
            if (k)
                f->st ^= 8;
            else
                f->st |= 8;
        } else if (k) {
            f->st &= (UCHAR)~8;
        }
        f->st |= 1;
    } else if (f->st & 1) {
        *q = (UCHAR)((f->st >> 3) & 1);
        *qn = (UCHAR)!*q;
        f->st = (UCHAR)((f->st & ~1) | 2);
    }
    if (ck) f->st = (UCHAR)((f->st & ~3) | 4);
}

/* Five calls, one per row; prev .0-.3: clear, J, K and the clock of the pass before. */
void panel_ic112(PANEL_FF *f, UCHAR pr, UCHAR clr, UCHAR j, UCHAR k, UCHAR ck, UCHAR *q, UCHAR *qn)
{
    UCHAR p = f->prev;
    UCHAR pclr = (UCHAR)(p & 1), pj = (UCHAR)((p >> 1) & 1), pk = (UCHAR)((p >> 2) & 1),
          pck = (UCHAR)((p >> 3) & 1);
    c112_call(f, pr, pclr, pj, pk, pck, q, qn);
    c112_call(f, pr, clr, pj, pk, pck, q, qn);
    c112_call(f, pr, clr, j, pk, pck, q, qn);
    c112_call(f, pr, clr, j, k, pck, q, qn);
    c112_call(f, pr, clr, j, k, ck, q, qn);
    f->prev = (UCHAR)(clr | j << 1 | k << 2 | ck << 3);
}

/* f->st: the register; f->tg: A-H of the pass before (bit 7 A ... bit 0 H); f->prev: .0
   the serial input, .1 the clock of the pass before. */
UCHAR panel_ic166(PANEL_FF *f, UCHAR clr, UCHAR sh, UCHAR inh, UCHAR ck, UCHAR ser, UCHAR data)
{
    if (!clr) {
        f->st = 0;
    } else if (!inh && ck && !(f->prev & 2)) {
        if (sh)
            f->st = (UCHAR)((f->st >> 1) | ((f->prev & 1) << 7));
        else
            f->st = f->tg;
    }
    f->tg = data;
    f->prev = (UCHAR)(ser | ck << 1);
    return (UCHAR)(f->st & 1);
}
