/* Timer 0: the 10 ms tick (INTTM0) and the triggers of a pass: fTrg10ms on every pass,
   fTrg50ms on every fifth, fTrg1s on every hundredth. */
#pragma sfr
#include "panel.h"
#include "timer.h"

/* The compare value of 10 ms at the 8 MHz clock divided by 32. */
#define TIMER_10MS	2499

static UCHAR t50 = 5, t1s = 100;

void timer_init(void)
{
    CR00 = TIMER_10MS;
    MK0L.0 = 0;
}

void timer_triggers(void)
{
    fTrg10ms = 1;
    fTrg50ms = 0;
    fTrg1s = 0;
    if (--t50 == 0) {
        t50 = 5;
        fTrg50ms = 1;
    }
    if (--t1s == 0) {
        t1s = 100;
        fTrg1s = 1;
    }
}
