/* clk: CLK_PROC(s, ms, trigger, q): q toggles every s seconds and ms thousandths from the
   start; a time of 0 never toggles. */
#ifndef _CLK_H_
#define _CLK_H_

UCHAR panel_clk(USHORT v, USHORT *w, UCHAR t, UCHAR q);

#define CLK_DECLARE(a, b, n)
#define CLK_INIT0
#define CLK_INIT
#define CLK_PROC(s, ms, t, q)	{ static USHORT w_; (q) = panel_clk(panel_time_value((s), (ms)), &w_, (UCHAR)(t), (q)); }

#endif /*_CLK_H_*/
