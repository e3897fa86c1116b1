/* The macros of the panel code. The logic gates, flag copies, digital inputs and outputs
   work; every other macro is declared only, so any generated panel.c compiles, and a design
   using those families links once their library is added. */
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

/* KEYnm and SWnm name pin m of port n. */
#define BUTTON0	panel_pin(0)
#define SWITCH0	panel_pin(0)
#define BUTTON1	panel_pin(1)
#define SWITCH1	panel_pin(1)
#define BUTTON2	panel_pin(2)
#define SWITCH2	panel_pin(2)
#define BUTTON3	panel_pin(3)
#define SWITCH3	panel_pin(3)
#define BUTTON4	panel_pin(4)
#define SWITCH4	panel_pin(4)
#define BUTTON5	panel_pin(5)
#define SWITCH5	panel_pin(5)
#define BUTTON6	panel_pin(6)
#define SWITCH6	panel_pin(6)
#define BUTTON7	panel_pin(7)
#define SWITCH7	panel_pin(7)
#define BUTTON10	panel_pin(10)
#define SWITCH10	panel_pin(10)
#define BUTTON11	panel_pin(11)
#define SWITCH11	panel_pin(11)
#define BUTTON12	panel_pin(12)
#define SWITCH12	panel_pin(12)
#define BUTTON13	panel_pin(13)
#define SWITCH13	panel_pin(13)
#define BUTTON14	panel_pin(14)
#define SWITCH14	panel_pin(14)
#define BUTTON15	panel_pin(15)
#define SWITCH15	panel_pin(15)
#define BUTTON16	panel_pin(16)
#define SWITCH16	panel_pin(16)
#define BUTTON17	panel_pin(17)
#define SWITCH17	panel_pin(17)
#define BUTTON20	panel_pin(20)
#define SWITCH20	panel_pin(20)
#define BUTTON21	panel_pin(21)
#define SWITCH21	panel_pin(21)
#define BUTTON22	panel_pin(22)
#define SWITCH22	panel_pin(22)
#define BUTTON23	panel_pin(23)
#define SWITCH23	panel_pin(23)
#define BUTTON24	panel_pin(24)
#define SWITCH24	panel_pin(24)
#define BUTTON25	panel_pin(25)
#define SWITCH25	panel_pin(25)
#define BUTTON26	panel_pin(26)
#define SWITCH26	panel_pin(26)
#define BUTTON27	panel_pin(27)
#define SWITCH27	panel_pin(27)
#define BUTTON30	panel_pin(30)
#define SWITCH30	panel_pin(30)
#define BUTTON31	panel_pin(31)
#define SWITCH31	panel_pin(31)
#define BUTTON32	panel_pin(32)
#define SWITCH32	panel_pin(32)
#define BUTTON33	panel_pin(33)
#define SWITCH33	panel_pin(33)
#define BUTTON34	panel_pin(34)
#define SWITCH34	panel_pin(34)
#define BUTTON35	panel_pin(35)
#define SWITCH35	panel_pin(35)
#define BUTTON36	panel_pin(36)
#define SWITCH36	panel_pin(36)
#define BUTTON37	panel_pin(37)
#define SWITCH37	panel_pin(37)
#define BUTTON40	panel_pin(40)
#define SWITCH40	panel_pin(40)
#define BUTTON41	panel_pin(41)
#define SWITCH41	panel_pin(41)
#define BUTTON42	panel_pin(42)
#define SWITCH42	panel_pin(42)
#define BUTTON43	panel_pin(43)
#define SWITCH43	panel_pin(43)
#define BUTTON44	panel_pin(44)
#define SWITCH44	panel_pin(44)
#define BUTTON45	panel_pin(45)
#define SWITCH45	panel_pin(45)
#define BUTTON46	panel_pin(46)
#define SWITCH46	panel_pin(46)
#define BUTTON47	panel_pin(47)
#define SWITCH47	panel_pin(47)
#define BUTTON50	panel_pin(50)
#define SWITCH50	panel_pin(50)
#define BUTTON51	panel_pin(51)
#define SWITCH51	panel_pin(51)
#define BUTTON52	panel_pin(52)
#define SWITCH52	panel_pin(52)
#define BUTTON53	panel_pin(53)
#define SWITCH53	panel_pin(53)
#define BUTTON54	panel_pin(54)
#define SWITCH54	panel_pin(54)
#define BUTTON55	panel_pin(55)
#define SWITCH55	panel_pin(55)
#define BUTTON56	panel_pin(56)
#define SWITCH56	panel_pin(56)
#define BUTTON57	panel_pin(57)
#define SWITCH57	panel_pin(57)
#define BUTTON60	panel_pin(60)
#define SWITCH60	panel_pin(60)
#define BUTTON61	panel_pin(61)
#define SWITCH61	panel_pin(61)
#define BUTTON62	panel_pin(62)
#define SWITCH62	panel_pin(62)
#define BUTTON63	panel_pin(63)
#define SWITCH63	panel_pin(63)
#define BUTTON64	panel_pin(64)
#define SWITCH64	panel_pin(64)
#define BUTTON65	panel_pin(65)
#define SWITCH65	panel_pin(65)
#define BUTTON66	panel_pin(66)
#define SWITCH66	panel_pin(66)
#define BUTTON67	panel_pin(67)
#define SWITCH67	panel_pin(67)
#define BUTTON70	panel_pin(70)
#define SWITCH70	panel_pin(70)
#define BUTTON71	panel_pin(71)
#define SWITCH71	panel_pin(71)
#define BUTTON72	panel_pin(72)
#define SWITCH72	panel_pin(72)
#define BUTTON73	panel_pin(73)
#define SWITCH73	panel_pin(73)
#define BUTTON74	panel_pin(74)
#define SWITCH74	panel_pin(74)
#define BUTTON75	panel_pin(75)
#define SWITCH75	panel_pin(75)
#define BUTTON76	panel_pin(76)
#define SWITCH76	panel_pin(76)
#define BUTTON77	panel_pin(77)
#define SWITCH77	panel_pin(77)
#define BUTTON120	panel_pin(120)
#define SWITCH120	panel_pin(120)
#define BUTTON121	panel_pin(121)
#define SWITCH121	panel_pin(121)
#define BUTTON122	panel_pin(122)
#define SWITCH122	panel_pin(122)
#define BUTTON123	panel_pin(123)
#define SWITCH123	panel_pin(123)
#define BUTTON124	panel_pin(124)
#define SWITCH124	panel_pin(124)
#define BUTTON125	panel_pin(125)
#define SWITCH125	panel_pin(125)
#define BUTTON126	panel_pin(126)
#define SWITCH126	panel_pin(126)
#define BUTTON127	panel_pin(127)
#define SWITCH127	panel_pin(127)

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

#define MOV1_(a)	((UCHAR)((a) != 0))
#define NOT1_(a)	((UCHAR)((a) == 0))
#define AND_PROC(a, b, q)	((q) = (UCHAR)((a) && (b)))
#define OR_PROC(a, b, q)	((q) = (UCHAR)((a) || (b)))
#define XOR_PROC(a, b, q)	((q) = (UCHAR)(((a) != 0) != ((b) != 0)))
#define NOT_PROC(a, q)	((q) = (UCHAR)((a) == 0))
/* No debouncing: the pin at its active level sets the flag. */
#define DGIN_PROC(q, pin, level, time, trigger)	((q) = (UCHAR)(panel_pin(pin) == (level)))
#define DGOUT_PROC(pin, f, level)	panel_set_pin((pin), (UCHAR)(((f) != 0) == (level)))

#define BCNT_INIT
#define BCNT_INIT0
#define BUZZ_INIT
#define CLK_INIT
#define CLK_INIT0
#define CNT_INIT
#define CNT_INIT0
#define COMP_INIT0
#define DELAY_INIT
#define DELAY_INIT0
#define DFF2_INIT
#define TFF2_INIT
#define RSFF2_INIT
#define JKFF_INIT
#define D_FF_INIT
#define D_FF_INIT0
#define T_FF_INIT
#define T_FF_INIT0
#define RS_FF_INIT
#define RS_FF_INIT0
#define IC74HC77_INIT
#define IC74HC77_INIT0
#define IC74HC112_INIT
#define IC74HC112_INIT0
#define IC74HC166_INIT
#define IC74HC166_INIT0
#define IC74HC4511_INIT
#define IC74HC4511_INIT0
#define KEY_INIT0
#define SWITCH_INIT0
#define LCD2_INIT0
#define LCD_INIT0
#define PULSE_INIT
#define PWM_INIT
#define PWM_PROC
#define SEG_INIT0
#define SMOT_INIT
#define TIMER_INIT
#define TIMER_INIT0
#define WEBI_PROC
#define WEBO_INIT0
#define DGIN_INIT

UCHAR ANI_OUT();
UCHAR ANI_PROC();
UCHAR BCNT_DECLARE();
UCHAR BCNT_PROC();
UCHAR BUZZ_DECLARE();
UCHAR BUZZ_INIT0();
UCHAR BUZZ_PROC();
UCHAR CLK_DECLARE();
UCHAR CLK_PROC();
UCHAR CNT_DECLARE();
UCHAR CNT_OUT();
UCHAR CNT_PROC();
UCHAR COMP_PARAM();
UCHAR COMP_PROC();
UCHAR DELAY_DECLARE();
UCHAR DELAY_PROC();
UCHAR DFF2_DECLARE();
UCHAR DFF2_INIT0();
UCHAR DFF2_PROC();
UCHAR DFF_DECLARE();
UCHAR D_FF_PROC();
UCHAR IC74HC00_PROC();
UCHAR IC74HC02_PROC();
UCHAR IC74HC10_PROC();
UCHAR IC74HC11_PROC();
UCHAR IC74HC20_PROC();
UCHAR IC74HC21_PROC();
UCHAR IC74HC27_PROC();
UCHAR IC74HC30_PROC();
UCHAR IC74HC51_PROC();
UCHAR IC74HC133_PROC();
UCHAR IC74HC138_PROC();
UCHAR IC74HC148_PROC();
UCHAR IC74HC153_PROC();
UCHAR IC74HC280_PROC();
UCHAR IC74HC283_PROC();
UCHAR IC74HC4002_PROC();
UCHAR IC74HC4072_PROC();
UCHAR IC74HC4075_PROC();
UCHAR IC74HC4078_PROC();
UCHAR IC74HC7266_PROC();
UCHAR IC74HC77_DECLARE();
UCHAR IC74HC77_PROC();
UCHAR IC74HC112_DECLARE();
UCHAR IC74HC112_PROC();
UCHAR IC74HC166_DECLARE();
UCHAR IC74HC166_PROC();
UCHAR IC74HC4511_DECLARE();
UCHAR IC74HC4511_PROC();
UCHAR JKFF_DECLARE();
UCHAR JKFF_INIT0();
UCHAR JKFF_PROC();
UCHAR LCD2_PROC();
UCHAR LCD_OUT();
UCHAR PULSE_0();
UCHAR PULSE_25();
UCHAR PULSE_50();
UCHAR PULSE_75();
UCHAR PULSE_100();
UCHAR PULSE_DECLARE();
UCHAR PULSE_INIT0();
UCHAR PULSE_PROC();
UCHAR PULSE_SET();
UCHAR PWM_DECLARE();
UCHAR PWM_INIT0();
UCHAR PWM_OUT();
UCHAR PWM_PARAM();
UCHAR RSFF2_DECLARE();
UCHAR RSFF2_INIT0();
UCHAR RSFF2_PROC();
UCHAR RSFF_DECLARE();
UCHAR RS_FF_PROC();
UCHAR SEG_OUT();
UCHAR SEG_SETBIT();
UCHAR SEG_SETDIGIT();
UCHAR SEG_SETSEGMENT();
UCHAR SMOTOR1();
UCHAR SMOTOR2();
UCHAR SMOT_DECLARE();
UCHAR SMOT_INIT0();
UCHAR SMOT_PROC();
UCHAR TFF2_DECLARE();
UCHAR TFF2_INIT0();
UCHAR TFF2_PROC();
UCHAR TFF_DECLARE();
UCHAR TIMER_DECLARE();
UCHAR TIMER_HOLD();
UCHAR TIMER_ONESHOT_N();
UCHAR TIMER_ONESHOT_R();
UCHAR TIMER_PROC();
UCHAR TIMER_TOGGLE();
UCHAR T_FF_PROC();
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
UCHAR URX6_OUT();
UCHAR URX6_PROC();
UCHAR UTX0_INIT0();
UCHAR UTX0_PROC();
UCHAR UTX0_PROC2();
UCHAR UTX0_SET2();
UCHAR UTX6_INIT0();
UCHAR UTX6_PROC();
UCHAR UTX6_PROC2();
UCHAR UTX6_SET2();
UCHAR WEBI_OUT();
UCHAR WEBO_PROC();
#define DGIN_DECLARE(a, b, n)
#define DGIN_INIT0(level)

#endif /*_MACROS_H_*/
