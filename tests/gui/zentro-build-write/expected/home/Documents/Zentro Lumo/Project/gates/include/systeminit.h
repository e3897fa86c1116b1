/* systeminit: the chip set-up at reset. */
#ifndef _SYSTEMINIT_H_
#define _SYSTEMINIT_H_

void system_init(void);

#endif /*_SYSTEMINIT_H_*/
