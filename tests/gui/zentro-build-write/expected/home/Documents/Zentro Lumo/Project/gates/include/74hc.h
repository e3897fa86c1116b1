/* 74hc: the logic-IC panels. Operands: the inputs in row order, then the outputs. The gates
   are functions of their inputs; the decoders, the encoder, the selector and the adder
   write all their outputs from one value; the latch 77, the flip-flop 112 and the shift
   register 166 are evaluated once for each row, the rows below as they were in the pass
   before; the BCD decoder 4511 keeps its outputs while LE is set. */
#ifndef _74HC_H_
#define _74HC_H_

#define PANEL_B(x)	((UCHAR)((x) != 0))
#define PANEL_OUT2(v, y0, y1)	((y0) = PANEL_BIT(v, 0), (y1) = PANEL_BIT(v, 1))
#define PANEL_OUT5(v, y0, y1, y2, y3, y4)	((y0) = PANEL_BIT(v, 0), (y1) = PANEL_BIT(v, 1), (y2) = PANEL_BIT(v, 2), (y3) = PANEL_BIT(v, 3), (y4) = PANEL_BIT(v, 4))

UCHAR panel_ic283(UCHAR a, UCHAR b, UCHAR ci);
UCHAR panel_ic138(UCHAR g1, UCHAR g2a, UCHAR g2b, UCHAR s);
UCHAR panel_ic148(UCHAR ei, UCHAR i);
UCHAR panel_ic4511(UCHAR bi, UCHAR lt, UCHAR d);
UCHAR panel_ic77(UCHAR *bt, UCHAR d, UCHAR en, UCHAR q);
void panel_ic112(PANEL_FF *f, UCHAR pr, UCHAR clr, UCHAR j, UCHAR k, UCHAR ck, UCHAR *q, UCHAR *qn);
UCHAR panel_ic166(PANEL_FF *f, UCHAR clr, UCHAR sh, UCHAR inh, UCHAR ck, UCHAR ser, UCHAR data);

#define PANEL_NIBBLE(a0, a1, a2, a3)	((UCHAR)(PANEL_B(a0) | PANEL_B(a1) << 1 | PANEL_B(a2) << 2 | PANEL_B(a3) << 3))
#define PANEL_BYTE(a0, a1, a2, a3, a4, a5, a6, a7)	((UCHAR)(PANEL_NIBBLE(a0, a1, a2, a3) | PANEL_NIBBLE(a4, a5, a6, a7) << 4))

#define IC74HC00_PROC(a, b, y)	((y) = (UCHAR)!((a) && (b)))
#define IC74HC02_PROC(a, b, y)	((y) = (UCHAR)!((a) || (b)))
#define IC74HC10_PROC(a, b, c, y)	((y) = (UCHAR)!((a) && (b) && (c)))
#define IC74HC11_PROC(a, b, c, y)	((y) = (UCHAR)((a) && (b) && (c)))
#define IC74HC20_PROC(a, b, c, d, y)	((y) = (UCHAR)!((a) && (b) && (c) && (d)))
#define IC74HC21_PROC(a, b, c, d, y)	((y) = (UCHAR)((a) && (b) && (c) && (d)))
#define IC74HC27_PROC(a, b, c, y)	((y) = (UCHAR)!((a) || (b) || (c)))
#define IC74HC30_PROC(a, b, c, d, e, f, g, h, y)	((y) = (UCHAR)!((a) && (b) && (c) && (d) && (e) && (f) && (g) && (h)))
#define IC74HC133_PROC(a, b, c, d, e, f, g, h, i, j, k, l, m, y)	((y) = (UCHAR)!((a) && (b) && (c) && (d) && (e) && (f) && (g) && (h) && (i) && (j) && (k) && (l) && (m)))
#define IC74HC4002_PROC(a, b, c, d, y)	((y) = (UCHAR)!((a) || (b) || (c) || (d)))
#define IC74HC4072_PROC(a, b, c, d, y)	((y) = (UCHAR)((a) || (b) || (c) || (d)))
#define IC74HC4075_PROC(a, b, c, y)	((y) = (UCHAR)((a) || (b) || (c)))
#define IC74HC7266_PROC(a, b, y)	((y) = (UCHAR)(PANEL_B(a) == PANEL_B(b)))
/* 4078: y0 the NOR, y1 the OR of eight. */
#define IC74HC4078_PROC(a, b, c, d, e, f, g, h, y0, y1)	((y1) = (UCHAR)((a) || (b) || (c) || (d) || (e) || (f) || (g) || (h)), (y0) = (UCHAR)!(y1))
/* 51: y0 = not (i0 i1 i2 or i3 i4 i5), y1 = not (i6 i7 or i8 i9). */
#define IC74HC51_PROC(a, b, c, d, e, f, g, h, i, j, y0, y1)	((y0) = (UCHAR)!(((a) && (b) && (c)) || ((d) && (e) && (f))), (y1) = (UCHAR)!(((g) && (h)) || ((i) && (j))))
/* 280: y0 set for an even count of set inputs, y1 for an odd one. */
#define IC74HC280_PROC(a, b, c, d, e, f, g, h, i, j, y0, y1)	((y1) = (UCHAR)(PANEL_B(a) ^ PANEL_B(b) ^ PANEL_B(c) ^ PANEL_B(d) ^ PANEL_B(e) ^ PANEL_B(f) ^ PANEL_B(g) ^ PANEL_B(h) ^ PANEL_B(i) ^ PANEL_B(j)), (y0) = (UCHAR)!(y1))
/* 283: y0-y4 = a0-a3 + b0-b3 + carry in. */
#define IC74HC283_PROC(a0, a1, a2, a3, b0, b1, b2, b3, ci, y0, y1, y2, y3, y4)	{ UCHAR v_ = panel_ic283(PANEL_NIBBLE(a0, a1, a2, a3), PANEL_NIBBLE(b0, b1, b2, b3), PANEL_B(ci)); PANEL_OUT5(v_, y0, y1, y2, y3, y4); }
/* 138: with g1 set and g2a, g2b clear the output the select inputs name is 0, the others 1. */
#define IC74HC138_PROC(g1, g2a, g2b, s0, s1, s2, y0, y1, y2, y3, y4, y5, y6, y7)	{ UCHAR v_ = panel_ic138(PANEL_B(g1), PANEL_B(g2a), PANEL_B(g2b), PANEL_NIBBLE(s0, s1, s2, 0)); PANEL_OUT5(v_, y0, y1, y2, y3, y4); (y5) = PANEL_BIT(v_, 5); (y6) = PANEL_BIT(v_, 6); (y7) = PANEL_BIT(v_, 7); }
/* 148: the highest input at 0 gives its inverted number on y0-y2, y3 = 0, y4 = 1; none
   gives y0-y3 = 1, y4 = 0; ei set gives all 1. */
#define IC74HC148_PROC(ei, i0, i1, i2, i3, i4, i5, i6, i7, y0, y1, y2, y3, y4)	{ UCHAR v_ = panel_ic148(PANEL_B(ei), PANEL_BYTE(i0, i1, i2, i3, i4, i5, i6, i7)); PANEL_OUT5(v_, y0, y1, y2, y3, y4); }
/* 153: y = the data input s0 + 2 s1 names, 0 while g is set. */
#define IC74HC153_PROC(g, s0, s1, i0, i1, i2, i3, y)	((y) = (UCHAR)(!(g) && PANEL_BIT(PANEL_NIBBLE(i0, i1, i2, i3), PANEL_NIBBLE(s0, s1, 0, 0))))
/* 4511: le set keeps the outputs; lt clear lights all; bi clear darkens all; else the
   segments a-g of the codes 0-9. */
#define IC74HC4511_PROC(le, bi, lt, d0, d1, d2, d3, y0, y1, y2, y3, y4, y5, y6)	{ if (!(le)) { UCHAR v_ = panel_ic4511(PANEL_B(bi), PANEL_B(lt), PANEL_NIBBLE(d0, d1, d2, d3)); PANEL_OUT5(v_, y0, y1, y2, y3, y4); (y5) = PANEL_BIT(v_, 5); (y6) = PANEL_BIT(v_, 6); } }
/* 77: q takes d in a call that sees en set; the first call sees en of the pass before. */
#define IC74HC77_PROC(d, en, q)	{ static UCHAR bt_; (q) = panel_ic77(&bt_, PANEL_B(d), PANEL_B(en), (q)); }
/* 112: the JK flip-flop with preset and clear (active low), five calls a pass. */
#define IC74HC112_PROC(pr, clr, j, k, ck, q, qn)	{ static PANEL_FF f_; panel_ic112(&f_, PANEL_B(pr), PANEL_B(clr), PANEL_B(j), PANEL_B(k), PANEL_B(ck), &(q), &(qn)); }
/* 166: the shift register; q is its last bit (H). */
#define IC74HC166_PROC(clr, sh, inh, ck, ser, a, b, c, d, e, f, g, h, q)	{ static PANEL_FF f_; (q) = panel_ic166(&f_, PANEL_B(clr), PANEL_B(sh), PANEL_B(inh), PANEL_B(ck), PANEL_B(ser), PANEL_BYTE(h, g, f, e, d, c, b, a)); }

#define IC74HC77_DECLARE(a, n)
#define IC74HC4511_DECLARE(a, n)
#define IC74HC112_DECLARE(a, b, n)
#define IC74HC166_DECLARE(a, b, n)
#define IC74HC77_INIT0
#define IC74HC77_INIT
#define IC74HC112_INIT0
#define IC74HC112_INIT
#define IC74HC166_INIT0
#define IC74HC166_INIT
#define IC74HC4511_INIT0
#define IC74HC4511_INIT

#endif /*_74HC_H_*/
