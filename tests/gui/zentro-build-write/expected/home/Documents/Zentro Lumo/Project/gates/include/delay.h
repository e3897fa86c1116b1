/* delay: DELAY_PROC(s, ms, in, q): each change of in reaches q the time later (a later
   change of the same direction replaces the pending one; a due fall goes first). The
   thousandths are written as the location gave them ("050"), so they are read by pasting
   a 1 in front: no leading zero makes an octal number. */
#ifndef _DELAY_H_
#define _DELAY_H_

UCHAR panel_delay(PANEL_DELAY *d, USHORT v, UCHAR t, UCHAR in, UCHAR q);

#define PANEL_MS(x)	((1##x) >= 1000 ? (1##x) - 1000 : (1##x) >= 100 ? (1##x) - 100 : (1##x) - 10)
#define DELAY_DECLARE(a, b, c, n)
#define DELAY_INIT0
#define DELAY_INIT
#define DELAY_PROC(s, ms, in, q)	{ static PANEL_DELAY d_; (q) = panel_delay(&d_, panel_time_value((s), PANEL_MS(ms)), panel_time_trigger(s), (UCHAR)(in), (q)); }

#endif /*_DELAY_H_*/
