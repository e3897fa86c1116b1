/* The evaluation board's program: ports and pull-ups from config.h, the panels' initial
   values, then PANEL_PASSES passes of the panel code, the first one at reset. The
   end-to-end tests read the ports and the flags after the passes. */
#pragma sfr
#include "panel.h"

#ifndef PANEL_PASSES
#define PANEL_PASSES 10
#endif

UCHAR fON = 1, fOFF = 0, fTrg10ms, fTrg50ms, fTrg1s;
USHORT panel_passes;

static UCHAR port_byte(UCHAR port)
{
    switch (port) {
    case 0: return P0;
    case 1: return P1;
    case 2: return P2;
    case 3: return P3;
    case 4: return P4;
    case 12: return P12;
    }
    return 0;
}

UCHAR panel_pin(UCHAR pin)
{
    return (UCHAR)((port_byte((UCHAR)(pin / 10)) >> (pin % 10)) & 1);
}

void panel_set_pin(UCHAR pin, UCHAR value)
{
    UCHAR mask = (UCHAR)(1 << (pin % 10));
    switch (pin / 10) {
    case 0: P0 = value ? (P0 | mask) : (P0 & ~mask); break;
    case 1: P1 = value ? (P1 | mask) : (P1 & ~mask); break;
    case 2: P2 = value ? (P2 | mask) : (P2 & ~mask); break;
    case 3: P3 = value ? (P3 | mask) : (P3 & ~mask); break;
    case 4: P4 = value ? (P4 | mask) : (P4 & ~mask); break;
    case 12: P12 = value ? (P12 | mask) : (P12 & ~mask); break;
    }
}

void main(void)
{
    PM0 = INIT_PM0;
    PM1 = INIT_PM1;
    PM2 = INIT_PM2;
    PM3 = INIT_PM3;
    PM4 = INIT_PM4;
    PM12 = INIT_PM12;
#ifdef INIT_PU0
    PU0 = INIT_PU0;
#endif
#ifdef INIT_PU2
    PU2 = INIT_PU2;
#endif
#ifdef INIT_PU3
    PU3 = INIT_PU3;
#endif
#ifdef INIT_PU4
    PU4 = INIT_PU4;
#endif
    panel_init0();
    for (panel_passes = 0; panel_passes < PANEL_PASSES; ++panel_passes) {
        fTrg10ms = 1;
        fTrg50ms = (UCHAR)(panel_passes % 5 == 0);
        fTrg1s = (UCHAR)(panel_passes % 100 == 0);
        panel();
    }
}
