/* The chip set-up at reset, before the panels' initial values. */
#pragma DI
#include "panel.h"
#include "system.h"
#include "port.h"
#include "timer.h"
#include "watchdogtimer.h"
#include "systeminit.h"

void system_init(void)
{
    DI();
    watchdog_init();
    system_clock_init();
    port_init();
    timer_init();
}
