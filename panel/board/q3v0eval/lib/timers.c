/* The timers, the delay, the clock and the debouncing digital input. A time counts the
   passes of its trigger: fTrg10ms below 300 s, fTrg50ms from 300 s, fTrg1s from 1200 s. */
#include "macros.h"
#include "digitalio.h"
#include "timerpanel.h"
#include "delay.h"
#include "clk.h"

USHORT panel_time_value(USHORT s, USHORT ms)
{
    USHORT hundredths = (USHORT)(s * 100u + ms / 10u);
    if (s < 300) return hundredths;
    if (s < 1200) return (USHORT)(hundredths / 5u);
    return s;
}

UCHAR panel_time_trigger(USHORT s)
{
    if (s < 300) return fTrg10ms;
    if (s < 1200) return fTrg50ms;
    return fTrg1s;
}

/* On-delay: w counts from 1 while in is set; q once it is past v. */
UCHAR panel_tmw_h(USHORT v, USHORT *w, UCHAR t, UCHAR in)
{
    USHORT n = *w;
    if (!in) {
        *w = 0;
        return 0;
    }
    if (n == 0)
        n = 1;
    else if (t && n < v + 1u)
        ++n;
    *w = n;
    return (UCHAR)(n >= v + 1u);
}

/* Toggle: with in set q changes every v passes after the first; bit 15 of w is q. */
UCHAR panel_tmw_t(USHORT v, USHORT *w, UCHAR t, UCHAR in)
{
    USHORT n = (USHORT)(*w & 0x7FFFu), q = (USHORT)(*w & 0x8000u);
    if (!in) {
        *w = 0;
        return 0;
    }
    if (n == 0) {
        n = 1;
    } else if (t) {
        ++n;
        if (n >= v + 1u) {
            n = 1;
            q ^= 0x8000u;
        }
    }
    *w = (USHORT)(n | q);
    return (UCHAR)(q != 0);
}

/* The end of a pulse: n counts the passes left, 0 is no pulse. */
static UCHAR pulse_end(USHORT *w, USHORT n, USHORT seen, UCHAR t)
{
    if (n != 0 && t) --n;
    *w = (USHORT)(n | seen);
    return (UCHAR)(n != 0);
}

/* One-shot: bit 15 of w: in was seen set and has not been cleared since. */
UCHAR panel_tmw1_n(USHORT v, USHORT *w, UCHAR t, UCHAR in)
{
    USHORT n = (USHORT)(*w & 0x7FFFu), seen = (USHORT)(*w & 0x8000u);
    if (n == 0) {
        if (seen) {
            if (!in) seen = 0;
        } else if (in) {
            seen = 0x8000u;
            n = (USHORT)(v + 2u);
        }
    }
    return pulse_end(w, n, seen, t);
}

/* Retriggered one-shot: a rising in starts or stretches the pulse. */
UCHAR panel_tmw1_r(USHORT v, USHORT *w, UCHAR t, UCHAR in)
{
    USHORT n = (USHORT)(*w & 0x7FFFu), seen = (USHORT)(*w & 0x8000u);
    if (seen) {
        if (!in) seen = 0;
    } else if (in) {
        seen = 0x8000u;
        n = (USHORT)(v + 2u);
    }
    return pulse_end(w, n, seen, t);
}

UCHAR panel_timer(UCHAR mode, USHORT v, USHORT *w, UCHAR t, UCHAR in)
{
    switch (mode) {
    case 1: return panel_tmw_h(v, w, t, in);
    case 2: return panel_tmw_t(v, w, t, in);
    case 3: return panel_tmw1_n(v, w, t, in);
    }
    return panel_tmw1_r(v, w, t, in);
}

/* on and off count down to 1 (due); 0 is nothing pending. */
UCHAR panel_delay(PANEL_DELAY *d, USHORT v, UCHAR t, UCHAR in, UCHAR q)
{
    in = (UCHAR)(in != 0);
    if (in != d->last) {
        d->last = in;
        if (in)
            d->on = (USHORT)(v + 1u);
        else
            d->off = (USHORT)(v + 1u);
    }
    if (d->off == 1) {
        d->off = 0;
        q = 0;
    } else if (d->on == 1) {
        d->on = 0;
        q = 1;
    }
    if (t) {
        if (d->on >= 2) --d->on;
        if (d->off >= 2) --d->off;
    }
    return q;
}

UCHAR panel_clk(USHORT v, USHORT *w, UCHAR t, UCHAR q)
{
    if (v == 0 || !t) return q;
    if (++*w >= v) {
        *w = 0;
        q = (UCHAR)!q;
    }
    return q;
}

/* w counts the triggers in a row on which the pin differs from q. */
UCHAR panel_dgin(USHORT *w, UCHAR value, USHORT passes, UCHAR t, UCHAR q)
{
    if (value == q) {
        *w = 0;
    } else if (t) {
        if (++*w >= passes) {
            *w = 0;
            q = (UCHAR)!q;
        }
    }
    return q;
}
