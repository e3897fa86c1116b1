/* flipflop: the flip-flops of one row (RS_FF_PROC(s, r, q), D_FF_PROC(d, c, q),
   T_FF_PROC(t, r, q)) and of two or three rows (RSFF2_PROC(s, r, q, -q),
   DFF2_PROC(d, c, q, -q), TFF2_PROC(r, t, q, -q), JKFF_PROC(j, c, k, q, -q)). A panel of
   several rows is evaluated once for each row, a row's inputs below it as they were in the
   pass before; each macro call keeps its own state. The set-up values of the *_INIT0 lines
   are taken by the panels' first passes in the same order. */
#ifndef _FLIPFLOP_H_
#define _FLIPFLOP_H_

void panel_rs_ff(PANEL_FF *f, UCHAR s, UCHAR r, UCHAR *q);
void panel_d_ff(PANEL_FF *f, UCHAR d, UCHAR c, UCHAR *q);
void panel_t_ff(PANEL_FF *f, UCHAR t, UCHAR r, UCHAR *q);
void panel_rsff2(PANEL_FF *f, UCHAR s, UCHAR r, UCHAR *q, UCHAR *nq);
void panel_dff2(PANEL_FF *f, UCHAR d, UCHAR c, UCHAR *q, UCHAR *nq);
void panel_tff2(PANEL_FF *f, UCHAR r, UCHAR t, UCHAR *q, UCHAR *nq);
void panel_jkff(PANEL_FF *f, UCHAR j, UCHAR c, UCHAR k, UCHAR *q, UCHAR *nq);
void panel_ff2_setup(UCHAR v);

#define RSFF_DECLARE(a, n)
#define DFF_DECLARE(a, b, n)
#define TFF_DECLARE(a, b, n)
#define RSFF2_DECLARE(a, n)
#define DFF2_DECLARE(a, b, c, n)
#define TFF2_DECLARE(a, b, c, n)
#define JKFF_DECLARE(a, b, c, n)
#define RS_FF_INIT0
#define D_FF_INIT0
#define T_FF_INIT0
#define RS_FF_INIT
#define D_FF_INIT
#define T_FF_INIT
#define RSFF2_INIT
#define DFF2_INIT
#define TFF2_INIT
#define JKFF_INIT
#define RSFF2_INIT0(v)	panel_ff2_setup((UCHAR)(v))
#define DFF2_INIT0(v)	panel_ff2_setup((UCHAR)(v))
#define TFF2_INIT0(v)	panel_ff2_setup((UCHAR)(v))
#define JKFF_INIT0(v)	panel_ff2_setup((UCHAR)(v))

#define RS_FF_PROC(s, r, q)	{ static PANEL_FF f_; panel_rs_ff(&f_, (UCHAR)(s), (UCHAR)(r), &(q)); }
#define D_FF_PROC(d, c, q)	{ static PANEL_FF f_; panel_d_ff(&f_, (UCHAR)(d), (UCHAR)(c), &(q)); }
#define T_FF_PROC(t, r, q)	{ static PANEL_FF f_; panel_t_ff(&f_, (UCHAR)(t), (UCHAR)(r), &(q)); }
#define RSFF2_PROC(s, r, q, nq)	{ static PANEL_FF f_; panel_rsff2(&f_, (UCHAR)(s), (UCHAR)(r), &(q), &(nq)); }
#define DFF2_PROC(d, c, q, nq)	{ static PANEL_FF f_; panel_dff2(&f_, (UCHAR)(d), (UCHAR)(c), &(q), &(nq)); }
#define TFF2_PROC(r, t, q, nq)	{ static PANEL_FF f_; panel_tff2(&f_, (UCHAR)(r), (UCHAR)(t), &(q), &(nq)); }
#define JKFF_PROC(j, c, k, q, nq)	{ static PANEL_FF f_; panel_jkff(&f_, (UCHAR)(j), (UCHAR)(c), (UCHAR)(k), &(q), &(nq)); }

#endif /*_FLIPFLOP_H_*/
