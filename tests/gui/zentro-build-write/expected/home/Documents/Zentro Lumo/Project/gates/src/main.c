/* The evaluation board's program: the chip set-up, the panels' initial values, then one
   panel pass for every tick of timer 0 (INTTM0, 10 ms); between two ticks the chip waits
   in HALT. The test hooks of int.c and the trace below are empty unless stimulus.h fills
   them (tests/tools/panelrun does in a test copy of the board). */
#pragma sfr
#pragma EI
#pragma HALT
#include "panel.h"
#include "common.h"
#include "timer.h"
#include "int.h"
#include "systeminit.h"
#include "watchdogtimer.h"
#include "stimulus.h"

#ifndef TRACE_TICKS
#define TRACE_TICKS 0
#endif
#ifndef TRACE_FROM
#define TRACE_FROM 0
#endif
#ifndef TRACE_PORT_NUMBERS
#define TRACE_PORT_NUMBERS 2, 3, 4
#endif

/* After each pass the traced ports (by number) go into panel_trace, one row for each tick
   from TRACE_FROM on, TRACE_TICKS rows; panel_ticks counts the passes. */
static const UCHAR trace_ports[] = { TRACE_PORT_NUMBERS };
UCHAR panel_trace[TRACE_TICKS * sizeof trace_ports + 1];
USHORT panel_ticks;

static void trace_pass(void)
{
    if (panel_ticks >= TRACE_FROM && panel_ticks - TRACE_FROM < TRACE_TICKS) {
        UCHAR i, *row = &panel_trace[(panel_ticks - TRACE_FROM) * sizeof trace_ports];
        for (i = 0; i < sizeof trace_ports; ++i) row[i] = port_read(trace_ports[i]);
    }
    ++panel_ticks;
}

void main(void)
{
    system_init();
    panel_init0();
    EI();
    for (;;) {
        HALT();
        if (!panel_tick) continue;
        panel_tick = 0;
        watchdog_restart();
        timer_triggers();
        panel();
        trace_pass();
    }
}
