/* counter: CNT_PROC(in, reset, type, v) counts the rises of in (reset holds the count at 0
   and still follows in); past v the count stays at v (CNT_HOLDTYPE) or starts again at 0
   (CNT_CYCLICTYPE). CNT_OUT(v, q): q is set while the count of the last CNT_PROC equals v. */
#ifndef _COUNTER_H_
#define _COUNTER_H_

extern USHORT panel_cnt_value;
void panel_cnt(USHORT *w, UCHAR in, UCHAR reset, UCHAR type, USHORT v);

#define CNT_DECLARE(a, b, n)
#define CNT_INIT0
#define CNT_INIT
#define CNT_PROC(in, reset, type, v)	{ static USHORT w_; panel_cnt(&w_, (UCHAR)(in), (UCHAR)(reset), (type), (v)); }
#define CNT_OUT(v, q)	((q) = (UCHAR)(panel_cnt_value == (v)))

#endif /*_COUNTER_H_*/
