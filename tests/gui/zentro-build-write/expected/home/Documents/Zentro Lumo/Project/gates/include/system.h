/* system: the system clock choice. */
#ifndef _SYSTEM_H_
#define _SYSTEM_H_

extern UCHAR system_clock_mode;
void system_clock_init(void);

#endif /*_SYSTEM_H_*/
