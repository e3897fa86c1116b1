/* The flip-flops. One call evaluates a panel for one of its rows: a set or reset takes
   effect in the second call in a row that sees it; D and J/K are latched in the call that
   sees the clock rise and shown in the next; T shows the state of the call before and
   toggles on a rising T, not in the first call of a run. The state bits of PANEL_FF.st:
   RS .0 set seen, .1 reset seen; D and JK .0 latched, .1 shown, .2 D or J, .3 K; T .1 a
   call has run, .2 T of the call before. */
#include "macros.h"
#include "flipflop.h"

static UCHAR scratch;

static void rs_call(PANEL_FF *f, UCHAR s, UCHAR r, UCHAR *q, UCHAR *nq)
{
    if (r) {
        if (f->st & 2) {
            *q = 0;
            *nq = 1;
        }
        f->st = (UCHAR)((f->st | 2) & ~1);
    } else if (s) {
        if (f->st & 1) {
            *q = 1;
            *nq = 0;
        }
        f->st = (UCHAR)((f->st | 1) & ~2);
    } else {
        f->st &= (UCHAR)~3;
    }
}

static void d_call(PANEL_FF *f, UCHAR d, UCHAR c, UCHAR *q, UCHAR *nq)
{
    if (f->st & 1) {
        *q = (UCHAR)((f->st >> 2) & 1);
        *nq = (UCHAR)!*q;
        f->st = (UCHAR)((f->st & ~1) | 2);
    } else if (!(f->st & 2) && c) {
        f->st = (UCHAR)((f->st | 1) & ~4);
        if (d) f->st |= 4;
    }
    if (!c) f->st &= (UCHAR)~3;
}

static void t_call(PANEL_FF *f, UCHAR t, UCHAR r, UCHAR *q, UCHAR *nq)
{
    *q = f->tg;
    *nq = (UCHAR)!f->tg;
    if (r)
        f->tg = f->s0;
    else if (t && (f->st & 2) && !(f->st & 4))
        f->tg = (UCHAR)!f->tg;
    f->st = (UCHAR)((f->st & ~4) | 2);
    if (t) f->st |= 4;
}

static void jk_call(PANEL_FF *f, UCHAR j, UCHAR c, UCHAR k, UCHAR *q, UCHAR *nq)
{
    if (f->st & 1) {
        f->st = (UCHAR)((f->st & ~1) | 2);
        if (f->st & 4) {
            if (f->st & 8) {
                *nq = *q;
                *q = (UCHAR)!*q;
            } else {
                *q = 1;
                *nq = 0;
            }
        } else if (f->st & 8) {
            *q = 0;
            *nq = 1;
        }
    } else if (!(f->st & 2) && c) {
        f->st = (UCHAR)((f->st | 1) & ~12);
        if (j) f->st |= 4;
        if (k) f->st |= 8;
    }
    if (!c) f->st &= (UCHAR)~3;
}

/* The set-up values of the panels of several rows, in the order of their lines. */
static UCHAR setup_bits[48];
static USHORT setup_put, setup_get;

void panel_ff2_setup(UCHAR v)
{
    if (setup_put < sizeof setup_bits * 8) {
        if (v) setup_bits[setup_put >> 3] |= (UCHAR)(1 << (setup_put & 7));
        ++setup_put;
    }
}

/* The first call of a panel of several rows takes its set-up value. */
static void start(PANEL_FF *f, UCHAR *q, UCHAR *nq)
{
    UCHAR v = 0;
    if (f->set) return;
    f->set = 1;
    if (setup_get < setup_put) v = (UCHAR)((setup_bits[setup_get >> 3] >> (setup_get & 7)) & 1);
    ++setup_get;
    *q = v;
    *nq = (UCHAR)!v;
    f->tg = v;
    f->s0 = v;
}

void panel_rs_ff(PANEL_FF *f, UCHAR s, UCHAR r, UCHAR *q)
{
    rs_call(f, s, r, q, &scratch);
}

void panel_d_ff(PANEL_FF *f, UCHAR d, UCHAR c, UCHAR *q)
{
    d_call(f, d, c, q, &scratch);
}

void panel_t_ff(PANEL_FF *f, UCHAR t, UCHAR r, UCHAR *q)
{
    t_call(f, t, r, q, &scratch);
}

/* prev: .0 R, C or the clock of the pass before; .1 K of the pass before. */
void panel_rsff2(PANEL_FF *f, UCHAR s, UCHAR r, UCHAR *q, UCHAR *nq)
{
    start(f, q, nq);
    rs_call(f, s, (UCHAR)(f->prev & 1), q, nq);
    rs_call(f, s, r, q, nq);
    f->prev = r;
}

void panel_dff2(PANEL_FF *f, UCHAR d, UCHAR c, UCHAR *q, UCHAR *nq)
{
    start(f, q, nq);
    d_call(f, d, (UCHAR)(f->prev & 1), q, nq);
    d_call(f, d, c, q, nq);
    f->prev = c;
}

void panel_tff2(PANEL_FF *f, UCHAR r, UCHAR t, UCHAR *q, UCHAR *nq)
{
    start(f, q, nq);
    t_call(f, t, r, q, nq);
    t_call(f, t, r, q, nq);
}

void panel_jkff(PANEL_FF *f, UCHAR j, UCHAR c, UCHAR k, UCHAR *q, UCHAR *nq)
{
    UCHAR pc = (UCHAR)(f->prev & 1), pk = (UCHAR)((f->prev >> 1) & 1);
    start(f, q, nq);
    jk_call(f, j, pc, pk, q, nq);
    jk_call(f, j, c, pk, q, nq);
    jk_call(f, j, c, k, q, nq);
    f->prev = (UCHAR)((c ? 1 : 0) | (k ? 2 : 0));
}
