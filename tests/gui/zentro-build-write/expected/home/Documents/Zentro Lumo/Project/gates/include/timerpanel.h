/* timerpanel: TIMER_PROC(mode, s, ms, in, q), the timer of s seconds and ms thousandths:
   mode 1 on-delay (q set once in has been set for the time), 2 toggle (with in set q
   toggles every time), 3 one-shot (a set in, with no pulse running and in cleared since
   the last one, starts a pulse one pass longer than the time), 4 retriggered one-shot (a
   rising in starts a pulse or stretches the running one). */
#ifndef _TIMERPANEL_H_
#define _TIMERPANEL_H_

UCHAR panel_timer(UCHAR mode, USHORT v, USHORT *w, UCHAR t, UCHAR in);

#define TIMER_DECLARE(a, b, c, n)
#define TIMER_INIT0
#define TIMER_INIT
#define TIMER_PROC(mode, s, ms, in, q)	{ static USHORT w_; (q) = panel_timer((mode), panel_time_value((s), (ms)), &w_, panel_time_trigger(s), (UCHAR)(in)); }

#endif /*_TIMERPANEL_H_*/
