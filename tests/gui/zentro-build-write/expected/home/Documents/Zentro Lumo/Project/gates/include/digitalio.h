/* digitalio: the digital input and output panels. DGIN_PROC(q, pin, level, time, trigger):
   q takes the pin (level HIGH) or its inverse (LOW) once that value has held for time / 10
   triggers in a row; a time below 20 ms follows the pin at once. DGOUT_PROC(pin, f, level)
   drives the pin to level while f is set. Pins are numbered port times ten plus bit. */
#ifndef _DIGITALIO_H_
#define _DIGITALIO_H_

UCHAR panel_dgin(USHORT *w, UCHAR value, USHORT passes, UCHAR t, UCHAR q);

#define DGIN_DECLARE(a, b, n)
#define DGIN_INIT0(level)
#define DGIN_INIT
#define DGIN_PROC(q, pin, level, time, t)	{ static USHORT w_; (q) = panel_dgin(&w_, (UCHAR)(panel_pin(pin) == (level)), (USHORT)((time) / 10), (UCHAR)(t), (q)); }
#define DGOUT_PROC(pin, f, level)	panel_set_pin((pin), (UCHAR)(((f) != 0) == (level)))

#endif /*_DIGITALIO_H_*/
