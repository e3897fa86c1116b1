/* Counter: BCNT_PROC(n, r, c0, c1, o0, o1, o2, o3), the binary counter of four rows: the
   count advances when c0 rises while c1 is 1 and when c1 falls while c0 is 0, after n it
   starts again at 0; r clears it. The first row's call sees c1 and r of the pass before.
   o0-o3 show the count. */
#ifndef _BCNT_H_
#define _BCNT_H_

UCHAR panel_bcnt(PANEL_FF *f, UCHAR n, UCHAR r, UCHAR c0, UCHAR c1);

#define BCNT_DECLARE(a, b, c, n)
#define BCNT_INIT0
#define BCNT_INIT
#define BCNT_PROC(n, r, c0, c1, o0, o1, o2, o3)	{ static PANEL_FF f_; UCHAR v_ = panel_bcnt(&f_, (n), (UCHAR)(r), (UCHAR)(c0), (UCHAR)(c1)); (o0) = PANEL_BIT(v_, 0); (o1) = PANEL_BIT(v_, 1); (o2) = PANEL_BIT(v_, 2); (o3) = PANEL_BIT(v_, 3); }

#endif /*_BCNT_H_*/
