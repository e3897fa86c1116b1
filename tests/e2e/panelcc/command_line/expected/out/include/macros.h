/* The macros every panel program needs: the types, the constants of the converters, the
   always-on and always-off flags and the triggers, the key and switch pins, the web flags,
   the timer words, the flag copies, and the families this board only builds (analog,
   serial, 7-segment, LCD, PWM, pulse, buzzer, stepping motor, web): their functions are in
   the panel library (lib/others.c) and leave their outputs as they are. The families the
   designer simulates have their macros in their module headers. */
#ifndef _MACROS_H_
#define _MACROS_H_

typedef unsigned char UCHAR;
typedef unsigned short USHORT;

#define HIGH	1
#define LOW	0
#define CNT_HOLDTYPE	0
#define CNT_CYCLICTYPE	1
#define PARITY_NONE	0
#define PARITY_EVEN	1
#define PARITY_ODD	2
#define PARITY_ZERO	3
#define STARTBIT_LSB	0
#define STARTBIT_MSB	1
#define TYPE_COMPARE_VAL	0
#define TYPE_BIT	1
#define SEG_SEGMENT_0	0
#define SEG_SEGMENT_A	0x01
#define SEG_SEGMENT_B	0x02
#define SEG_SEGMENT_C	0x04
#define SEG_SEGMENT_D	0x08
#define SEG_SEGMENT_E	0x10
#define SEG_SEGMENT_F	0x20
#define SEG_SEGMENT_G	0x40
#define SEG_SEGMENT_P	0x80

typedef struct { UCHAR state; USHORT count; } PWM_TBL;
typedef struct { UCHAR state; USHORT count; } PULSE_TBL;
typedef struct { UCHAR state; USHORT count; } BUZZ_TBL;
typedef struct { UCHAR state; USHORT count; } SMOT_TBL;

/* Always on, always off, and the trigger of every pass (the timers' ticks). */
extern UCHAR fON, fOFF, fTrg10ms, fTrg50ms, fTrg1s;

/* KEYnm and SWnm name pin m of port n (panel.c declares the ports with #pragma sfr). */
#define BUTTON0	((UCHAR)P0.0)
#define SWITCH0	((UCHAR)P0.0)
#define BUTTON1	((UCHAR)P0.1)
#define SWITCH1	((UCHAR)P0.1)
#define BUTTON2	((UCHAR)P0.2)
#define SWITCH2	((UCHAR)P0.2)
#define BUTTON3	((UCHAR)P0.3)
#define SWITCH3	((UCHAR)P0.3)
#define BUTTON4	((UCHAR)P0.4)
#define SWITCH4	((UCHAR)P0.4)
#define BUTTON5	((UCHAR)P0.5)
#define SWITCH5	((UCHAR)P0.5)
#define BUTTON6	((UCHAR)P0.6)
#define SWITCH6	((UCHAR)P0.6)
#define BUTTON7	((UCHAR)P0.7)
#define SWITCH7	((UCHAR)P0.7)
#define BUTTON10	((UCHAR)P1.0)
#define SWITCH10	((UCHAR)P1.0)
#define BUTTON11	((UCHAR)P1.1)
#define SWITCH11	((UCHAR)P1.1)
#define BUTTON12	((UCHAR)P1.2)
#define SWITCH12	((UCHAR)P1.2)
#define BUTTON13	((UCHAR)P1.3)
#define SWITCH13	((UCHAR)P1.3)
#define BUTTON14	((UCHAR)P1.4)
#define SWITCH14	((UCHAR)P1.4)
#define BUTTON15	((UCHAR)P1.5)
#define SWITCH15	((UCHAR)P1.5)
#define BUTTON16	((UCHAR)P1.6)
#define SWITCH16	((UCHAR)P1.6)
#define BUTTON17	((UCHAR)P1.7)
#define SWITCH17	((UCHAR)P1.7)
#define BUTTON20	((UCHAR)P2.0)
#define SWITCH20	((UCHAR)P2.0)
#define BUTTON21	((UCHAR)P2.1)
#define SWITCH21	((UCHAR)P2.1)
#define BUTTON22	((UCHAR)P2.2)
#define SWITCH22	((UCHAR)P2.2)
#define BUTTON23	((UCHAR)P2.3)
#define SWITCH23	((UCHAR)P2.3)
#define BUTTON24	((UCHAR)P2.4)
#define SWITCH24	((UCHAR)P2.4)
#define BUTTON25	((UCHAR)P2.5)
#define SWITCH25	((UCHAR)P2.5)
#define BUTTON26	((UCHAR)P2.6)
#define SWITCH26	((UCHAR)P2.6)
#define BUTTON27	((UCHAR)P2.7)
#define SWITCH27	((UCHAR)P2.7)
#define BUTTON30	((UCHAR)P3.0)
#define SWITCH30	((UCHAR)P3.0)
#define BUTTON31	((UCHAR)P3.1)
#define SWITCH31	((UCHAR)P3.1)
#define BUTTON32	((UCHAR)P3.2)
#define SWITCH32	((UCHAR)P3.2)
#define BUTTON33	((UCHAR)P3.3)
#define SWITCH33	((UCHAR)P3.3)
#define BUTTON34	((UCHAR)P3.4)
#define SWITCH34	((UCHAR)P3.4)
#define BUTTON35	((UCHAR)P3.5)
#define SWITCH35	((UCHAR)P3.5)
#define BUTTON36	((UCHAR)P3.6)
#define SWITCH36	((UCHAR)P3.6)
#define BUTTON37	((UCHAR)P3.7)
#define SWITCH37	((UCHAR)P3.7)
#define BUTTON40	((UCHAR)P4.0)
#define SWITCH40	((UCHAR)P4.0)
#define BUTTON41	((UCHAR)P4.1)
#define SWITCH41	((UCHAR)P4.1)
#define BUTTON42	((UCHAR)P4.2)
#define SWITCH42	((UCHAR)P4.2)
#define BUTTON43	((UCHAR)P4.3)
#define SWITCH43	((UCHAR)P4.3)
#define BUTTON44	((UCHAR)P4.4)
#define SWITCH44	((UCHAR)P4.4)
#define BUTTON45	((UCHAR)P4.5)
#define SWITCH45	((UCHAR)P4.5)
#define BUTTON46	((UCHAR)P4.6)
#define SWITCH46	((UCHAR)P4.6)
#define BUTTON47	((UCHAR)P4.7)
#define SWITCH47	((UCHAR)P4.7)
#define BUTTON50	((UCHAR)P5.0)
#define SWITCH50	((UCHAR)P5.0)
#define BUTTON51	((UCHAR)P5.1)
#define SWITCH51	((UCHAR)P5.1)
#define BUTTON52	((UCHAR)P5.2)
#define SWITCH52	((UCHAR)P5.2)
#define BUTTON53	((UCHAR)P5.3)
#define SWITCH53	((UCHAR)P5.3)
#define BUTTON54	((UCHAR)P5.4)
#define SWITCH54	((UCHAR)P5.4)
#define BUTTON55	((UCHAR)P5.5)
#define SWITCH55	((UCHAR)P5.5)
#define BUTTON56	((UCHAR)P5.6)
#define SWITCH56	((UCHAR)P5.6)
#define BUTTON57	((UCHAR)P5.7)
#define SWITCH57	((UCHAR)P5.7)
#define BUTTON60	((UCHAR)P6.0)
#define SWITCH60	((UCHAR)P6.0)
#define BUTTON61	((UCHAR)P6.1)
#define SWITCH61	((UCHAR)P6.1)
#define BUTTON62	((UCHAR)P6.2)
#define SWITCH62	((UCHAR)P6.2)
#define BUTTON63	((UCHAR)P6.3)
#define SWITCH63	((UCHAR)P6.3)
#define BUTTON64	((UCHAR)P6.4)
#define SWITCH64	((UCHAR)P6.4)
#define BUTTON65	((UCHAR)P6.5)
#define SWITCH65	((UCHAR)P6.5)
#define BUTTON66	((UCHAR)P6.6)
#define SWITCH66	((UCHAR)P6.6)
#define BUTTON67	((UCHAR)P6.7)
#define SWITCH67	((UCHAR)P6.7)
#define BUTTON70	((UCHAR)P7.0)
#define SWITCH70	((UCHAR)P7.0)
#define BUTTON71	((UCHAR)P7.1)
#define SWITCH71	((UCHAR)P7.1)
#define BUTTON72	((UCHAR)P7.2)
#define SWITCH72	((UCHAR)P7.2)
#define BUTTON73	((UCHAR)P7.3)
#define SWITCH73	((UCHAR)P7.3)
#define BUTTON74	((UCHAR)P7.4)
#define SWITCH74	((UCHAR)P7.4)
#define BUTTON75	((UCHAR)P7.5)
#define SWITCH75	((UCHAR)P7.5)
#define BUTTON76	((UCHAR)P7.6)
#define SWITCH76	((UCHAR)P7.6)
#define BUTTON77	((UCHAR)P7.7)
#define SWITCH77	((UCHAR)P7.7)
#define BUTTON120	((UCHAR)P12.0)
#define SWITCH120	((UCHAR)P12.0)
#define BUTTON121	((UCHAR)P12.1)
#define SWITCH121	((UCHAR)P12.1)
#define BUTTON122	((UCHAR)P12.2)
#define SWITCH122	((UCHAR)P12.2)
#define BUTTON123	((UCHAR)P12.3)
#define SWITCH123	((UCHAR)P12.3)
#define BUTTON124	((UCHAR)P12.4)
#define SWITCH124	((UCHAR)P12.4)
#define BUTTON125	((UCHAR)P12.5)
#define SWITCH125	((UCHAR)P12.5)
#define BUTTON126	((UCHAR)P12.6)
#define SWITCH126	((UCHAR)P12.6)
#define BUTTON127	((UCHAR)P12.7)
#define SWITCH127	((UCHAR)P12.7)

/* The web page's inputs are bits of WebInput; its outputs are numbered. */
#define WebIN00	((WebInput >> 0) & 1)
#define WebOut00	0
#define WebIN01	((WebInput >> 1) & 1)
#define WebOut01	1
#define WebIN02	((WebInput >> 2) & 1)
#define WebOut02	2
#define WebIN03	((WebInput >> 3) & 1)
#define WebOut03	3
#define WebIN04	((WebInput >> 4) & 1)
#define WebOut04	4
#define WebIN05	((WebInput >> 5) & 1)
#define WebOut05	5
#define WebIN06	((WebInput >> 6) & 1)
#define WebOut06	6
#define WebIN07	((WebInput >> 7) & 1)
#define WebOut07	7
#define WebIN08	((WebInput >> 8) & 1)
#define WebOut08	8
#define WebIN09	((WebInput >> 9) & 1)
#define WebOut09	9
#define WebIN10	((WebInput >> 10) & 1)
#define WebOut10	10
#define WebIN11	((WebInput >> 11) & 1)
#define WebOut11	11
#define WebIN12	((WebInput >> 12) & 1)
#define WebOut12	12
#define WebIN13	((WebInput >> 13) & 1)
#define WebOut13	13
#define WebIN14	((WebInput >> 14) & 1)
#define WebOut14	14
#define WebIN15	((WebInput >> 15) & 1)
#define WebOut15	15

/* The work words W00 ... W3F of the timer words. */
extern USHORT Count00, Count01, Count02, Count03, Count04, Count05, Count06, Count07;
extern USHORT Count08, Count09, Count0A, Count0B, Count0C, Count0D, Count0E, Count0F;
extern USHORT Count10, Count11, Count12, Count13, Count14, Count15, Count16, Count17;
extern USHORT Count18, Count19, Count1A, Count1B, Count1C, Count1D, Count1E, Count1F;
extern USHORT Count20, Count21, Count22, Count23, Count24, Count25, Count26, Count27;
extern USHORT Count28, Count29, Count2A, Count2B, Count2C, Count2D, Count2E, Count2F;
extern USHORT Count30, Count31, Count32, Count33, Count34, Count35, Count36, Count37;
extern USHORT Count38, Count39, Count3A, Count3B, Count3C, Count3D, Count3E, Count3F;

/* A pin by its number: port times ten plus bit. */
UCHAR panel_pin(UCHAR pin);
void panel_set_pin(UCHAR pin, UCHAR value);


/* The state a macro keeps for one panel: each macro call declares its own static record. */
typedef struct { UCHAR st; UCHAR prev; UCHAR tg; UCHAR s0; UCHAR set; } PANEL_FF;
typedef struct { USHORT on; USHORT off; UCHAR last; } PANEL_DELAY;

/* A panel's time in passes of its trigger, from seconds s and thousandths ms (below 300 s
   10 ms passes; from 300 s on 50 ms triggers; from 1200 s on seconds), and that trigger. */
USHORT panel_time_value(USHORT s, USHORT ms);
UCHAR panel_time_trigger(USHORT s);

/* The timer words: each returns Q after this pass; w keeps the count (and in bit 15 the
   toggle's Q or the one-shot's "input seen"). */
UCHAR panel_tmw_h(USHORT v, USHORT *w, UCHAR t, UCHAR in);
UCHAR panel_tmw_t(USHORT v, USHORT *w, UCHAR t, UCHAR in);
UCHAR panel_tmw1_n(USHORT v, USHORT *w, UCHAR t, UCHAR in);
UCHAR panel_tmw1_r(USHORT v, USHORT *w, UCHAR t, UCHAR in);
#define TIMER_HOLD(v, w, t, in)	panel_tmw_h((v), (w), (UCHAR)(t), (UCHAR)(in))
#define TIMER_TOGGLE(v, w, t, in)	panel_tmw_t((v), (w), (UCHAR)(t), (UCHAR)(in))
#define TIMER_ONESHOT_N(v, w, t, in)	panel_tmw1_n((v), (w), (UCHAR)(t), (UCHAR)(in))
#define TIMER_ONESHOT_R(v, w, t, in)	panel_tmw1_r((v), (w), (UCHAR)(t), (UCHAR)(in))

/* One bit of a value. */
#define PANEL_BIT(v, n)	((UCHAR)(((v) >> (n)) & 1))

#define MOV1_(a)	((UCHAR)((a) != 0))
#define NOT1_(a)	((UCHAR)((a) == 0))

extern UCHAR panel_buzz_next;
#define BUZZ_INIT	panel_buzz_next = 0
#define KEY_INIT0
#define SWITCH_INIT0
#define LCD2_INIT0
#define LCD_INIT0
extern UCHAR panel_pulse_next;
#define PULSE_INIT	panel_pulse_next = 0
/* The PWM output (timer 5, pin TO5): the count clock and the period of a frequency at the
   peripheral clock of 8 MHz, the smallest divisor of 1, 4, 16, 64 and 4096 that makes the
   period shorter than 256 counts (as the assembler route's translator chooses them). */
#define PWM_FPRS	8000000L
#define PWM_CLOCK_OF(f)	(PWM_FPRS / (f) < 256 ? 0 : PWM_FPRS / 4 / (f) < 256 ? 1 : \
			 PWM_FPRS / 16 / (f) < 256 ? 2 : PWM_FPRS / 64 / (f) < 256 ? 3 : 4)
#define PWM_PERIOD_OF(f)	(PWM_FPRS / (f) < 256 ? PWM_FPRS / (f) : PWM_FPRS / 4 / (f) < 256 ? PWM_FPRS / 4 / (f) : \
			 PWM_FPRS / 16 / (f) < 256 ? PWM_FPRS / 16 / (f) : \
			 PWM_FPRS / 64 / (f) < 256 ? PWM_FPRS / 64 / (f) : PWM_FPRS / 4096 / (f))
void pwm_setup(UCHAR clock, UCHAR period);
void pwm_row(UCHAR duty, UCHAR flag);
void pwm_proc(void);
#define PWM_INIT
#define PWM_INIT0(p, f)	pwm_setup((UCHAR)PWM_CLOCK_OF(f), (UCHAR)PWM_PERIOD_OF(f))
#define PWM_PARAM(d, f)	pwm_row((UCHAR)(d), (UCHAR)(f))
#define PWM_PROC	pwm_proc()
extern UCHAR panel_seg_digits;
#define SEG_INIT0	panel_seg_digits = 2
extern UCHAR panel_smot_next;
#define SMOT_INIT	panel_smot_next = 0
#define WEBO_INIT0

UCHAR ANI_PROC(int channel, int kind);
UCHAR panel_ani_out(int a, int b);
#define ANI_OUT(a, b, q)	((q) = panel_ani_out((a), (b)))
UCHAR BUZZ_DECLARE();
UCHAR BUZZ_INIT0();
UCHAR BUZZ_PROC();
UCHAR LCD2_PROC(int line, int col, int mode, int digits, const char *text, int en,
                int b7, int b6, int b5, int b4, int b3, int b2, int b1, int b0);
UCHAR LCD_OUT(int line, const char *text, int flag);
UCHAR PULSE_0();
UCHAR PULSE_25();
UCHAR PULSE_50();
UCHAR PULSE_75();
UCHAR PULSE_100();
UCHAR PULSE_DECLARE();
UCHAR PULSE_INIT0(int rows, int pin);
UCHAR PULSE_PROC();
UCHAR PULSE_SET();
UCHAR PWM_DECLARE();
UCHAR PWM_OUT();
UCHAR SEG_OUT(int a);
UCHAR SEG_SETBIT(int n, int a);
UCHAR SEG_SETDIGIT(int d, int v, int a);
UCHAR SEG_SETSEGMENT(int d, int s, int a);
UCHAR SMOTOR1();
UCHAR SMOTOR2();
UCHAR SMOT_DECLARE();
UCHAR SMOT_INIT0(int a, int b, int c, int d, int mode, int time);
UCHAR SMOT_PROC(int enable, int dir);
UCHAR URX0_BIT();
UCHAR URX0_COMPARE();
UCHAR URX0_GET();
UCHAR URX0_INIT0();
UCHAR URX0_OUT();
UCHAR URX0_PROC();
UCHAR URX6_BIT();
UCHAR URX6_COMPARE();
UCHAR URX6_GET();
UCHAR URX6_INIT0();
UCHAR URX6_PROC(int type);
UCHAR panel_urx6_out(int v);
#define URX6_OUT(v, q)	((q) = panel_urx6_out(v))
UCHAR UTX0_INIT0();
UCHAR UTX0_PROC();
UCHAR UTX0_PROC2();
UCHAR UTX0_SET2();
UCHAR UTX6_INIT0();
/* Each send panel keeps its own enable of the pass before. UTX6_PROC: the newer panel with
   its bit inputs; UTX6_PROC2: the older one, which sends the byte of the UART bit panels
   (UTX6_SET2 n, v: bit n of that byte follows v). */
UCHAR panel_utx6_send(UCHAR *on, int en, UCHAR byte);
UCHAR panel_utx6_bits(void);
#define UTX6_PROC(en, b7, b6, b5, b4, b3, b2, b1, b0)	{ static UCHAR on_; panel_utx6_send(&on_, (en), (UCHAR)(((b7) ? 0x80 : 0) | ((b6) ? 0x40 : 0) | ((b5) ? 0x20 : 0) | ((b4) ? 0x10 : 0) | ((b3) ? 0x08 : 0) | ((b2) ? 0x04 : 0) | ((b1) ? 0x02 : 0) | ((b0) ? 0x01 : 0))); }
#define UTX6_PROC2(en)	{ static UCHAR on_; panel_utx6_send(&on_, (en), panel_utx6_bits()); }
UCHAR UTX6_SET2(int n, int v);
UCHAR WEBI_OUT();
UCHAR WEBO_PROC();

#endif /*_MACROS_H_*/
