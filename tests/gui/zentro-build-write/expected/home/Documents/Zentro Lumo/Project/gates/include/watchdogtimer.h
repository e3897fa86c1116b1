/* watchdogtimer: the watchdog's stop and restart. */
#ifndef _WATCHDOGTIMER_H_
#define _WATCHDOGTIMER_H_

void watchdog_init(void);
void watchdog_restart(void);

#endif /*_WATCHDOGTIMER_H_*/
