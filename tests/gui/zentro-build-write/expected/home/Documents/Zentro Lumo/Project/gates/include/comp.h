/* comp: the compare panel. The first COMP_PARAM gives A, the second B (eight values, the
   highest bit first; the four-bit panel's are padded with zeros behind); COMP_PROC(gt, eq,
   lt) then tells A > B, A = B and A < B. */
#ifndef _COMP_H_
#define _COMP_H_

void panel_comp_param(UCHAR v);
UCHAR panel_comp_proc(void);

#define COMP_INIT0
#define COMP_PARAM(a, b, c, d, e, f, g, h)	panel_comp_param((UCHAR)(((a) != 0) << 7 | ((b) != 0) << 6 | ((c) != 0) << 5 | ((d) != 0) << 4 | ((e) != 0) << 3 | ((f) != 0) << 2 | ((g) != 0) << 1 | ((h) != 0)))
#define COMP_PROC(gt, eq, lt)	{ UCHAR r_ = panel_comp_proc(); (gt) = (UCHAR)(r_ == 2); (eq) = (UCHAR)(r_ == 1); (lt) = (UCHAR)(r_ == 0); }

#endif /*_COMP_H_*/
