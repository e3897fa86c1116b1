/* The watchdog timer: stopped at start-up, restarted on every pass. */
#pragma sfr
#include "panel.h"
#include "watchdogtimer.h"

#define WDT_STOP	0x00
#define WDT_RESTART	0x00

void watchdog_init(void)
{
    WDTM = WDT_STOP;
}

void watchdog_restart(void)
{
    WDTM = WDT_RESTART;
}
