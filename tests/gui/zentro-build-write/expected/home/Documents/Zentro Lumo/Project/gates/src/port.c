/* The ports: modes, pull-up resistors and the analog pins from config.h. */
#pragma sfr
#include "panel.h"
#include "port.h"

void port_init(void)
{
    PM0 = INIT_PM0;
    PM1 = INIT_PM1;
    PM2 = INIT_PM2;
    PM3 = INIT_PM3;
    PM4 = INIT_PM4;
    PM5 = INIT_PM5;
    PM6 = INIT_PM6;
    PM7 = INIT_PM7;
    PM12 = INIT_PM12;
#ifdef INIT_PU0
    PU0 = INIT_PU0;
#endif
#ifdef INIT_PU1
    PU1 = INIT_PU1;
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
#ifdef INIT_PU12
    PU12 = INIT_PU12;
#endif
    PMC2 = INIT_ADPC;
}
