/* The INTTM0 handler: the next row of the stimulus table (stimulus.h: STIM_COUNT rows of
   two bytes in stim_table; empty on the shipped board) into ports 0 and 1, row n for tick
   n + 1, then the main loop may run a pass. */
#pragma interrupt INTTM0 panel_on_tick
#pragma sfr
#include "panel.h"
#include "int.h"
#define STIM_TABLE_HERE
#include "stimulus.h"

UCHAR panel_tick;

#ifdef STIM_COUNT
static USHORT stim_at;
#endif

__interrupt void panel_on_tick(void)
{
#ifdef STIM_COUNT
    if (stim_at < STIM_COUNT * 2) {
        P0 = stim_table[stim_at];
        P1 = stim_table[stim_at + 1];
        stim_at += 2;
    }
#endif
    panel_tick = 1;
}
