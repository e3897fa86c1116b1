/* timer: timer 0's set-up and the triggers of a pass. */
#ifndef _TIMER_H_
#define _TIMER_H_

void timer_init(void);
void timer_triggers(void);

#endif /*_TIMER_H_*/
