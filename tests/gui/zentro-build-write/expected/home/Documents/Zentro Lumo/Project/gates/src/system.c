/* The system clock: the choice of config.h (CLOCK_MODE, 0-2). The board's chip runs from
   its one internal 8 MHz clock, so the choice is kept for the program only. */
#include "panel.h"
#include "system.h"

UCHAR system_clock_mode;

void system_clock_init(void)
{
    system_clock_mode = CLOCK_MODE;
}
