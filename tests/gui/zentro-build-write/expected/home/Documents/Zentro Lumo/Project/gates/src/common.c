/* What every panel program shares: the always-on and always-off flags, the triggers and
   the pins by number (port times ten plus bit). */
#pragma sfr
#include "panel.h"
#include "common.h"

/* timer_triggers rewrites the three fTrg flags before each panel pass, so a set one lasts for that
   pass only. */
UCHAR fON = 1, fOFF = 0, fTrg10ms, fTrg50ms, fTrg1s;

UCHAR port_read(UCHAR port)
{
    switch (port) {
    case 0: return P0;
    case 1: return P1;
    case 2: return P2;
    case 3: return P3;
    case 4: return P4;
    case 5: return P5;
    case 6: return P6;
    case 7: return P7;
    case 12: return P12;
    case 13: return P13;
    }
    /* A number without a case reads as 0, and port_write ignores it. */
    return 0;
}

void port_write(UCHAR port, UCHAR value)
{
    switch (port) {
    case 0: P0 = value; break;
    case 1: P1 = value; break;
    case 2: P2 = value; break;
    case 3: P3 = value; break;
    case 4: P4 = value; break;
    case 5: P5 = value; break;
    case 6: P6 = value; break;
    case 7: P7 = value; break;
    case 12: P12 = value; break;
    case 13: P13 = value; break;
    }
}

UCHAR panel_pin(UCHAR pin)
{
    /* Pin 123 is port 12, bit 3: 123 / 10 = 12 and 123 % 10 = 3. */
    return (UCHAR)((port_read((UCHAR)(pin / 10)) >> (pin % 10)) & 1);
}

void panel_set_pin(UCHAR pin, UCHAR value)
{
    /* A last digit of 8 or 9 shifts the 1 out of the byte, so the mask is 0 and no bit changes. */
    UCHAR port = (UCHAR)(pin / 10), mask = (UCHAR)(1 << (pin % 10));
    UCHAR old = port_read(port);
    port_write(port, (UCHAR)(value ? (old | mask) : (old & ~mask)));
}
