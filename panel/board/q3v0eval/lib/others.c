/* The families the designer does not simulate: analog inputs, serial channels, the
   7-segment displays, the LCD, PWM, pulse outputs, stepping motors and the web page. The
   functions of those the board drives say what they do; the others take the generated
   arguments and leave their outputs as they are. The buzzer drives its port pin while any
   of its tones is on. */
#pragma sfr
#include "macros.h"

static UCHAR buzz_pins[8];
UCHAR panel_buzz_count, panel_buzz_next;

/* The port pin of the next buzzer, in the order of the BUZZ_INIT0 lines. */
UCHAR BUZZ_INIT0(pin)
int pin;
{
    if (panel_buzz_count < sizeof buzz_pins) buzz_pins[panel_buzz_count++] = (UCHAR)pin;
    return 0;
}

/* The tones of 2000, 1000 and 500 Hz. */
UCHAR BUZZ_PROC(f2k, f1k, f500)
int f2k, f1k, f500;
{
    if (panel_buzz_next < panel_buzz_count)
        panel_set_pin(buzz_pins[panel_buzz_next], (UCHAR)(f2k || f1k || f500));
    ++panel_buzz_next;
    return 0;
}

UCHAR ANI_OUT()
{
    return 0;
}

UCHAR ANI_PROC()
{
    return 0;
}

UCHAR BUZZ_DECLARE()
{
    return 0;
}

UCHAR LCD2_PROC()
{
    return 0;
}

UCHAR LCD_OUT()
{
    return 0;
}

UCHAR PULSE_0()
{
    return 0;
}

UCHAR PULSE_25()
{
    return 0;
}

UCHAR PULSE_50()
{
    return 0;
}

UCHAR PULSE_75()
{
    return 0;
}

UCHAR PULSE_100()
{
    return 0;
}

UCHAR PULSE_DECLARE()
{
    return 0;
}

UCHAR PULSE_INIT0()
{
    return 0;
}

UCHAR PULSE_PROC()
{
    return 0;
}

UCHAR PULSE_SET()
{
    return 0;
}

UCHAR PWM_DECLARE()
{
    return 0;
}

UCHAR PWM_INIT0()
{
    return 0;
}

UCHAR PWM_OUT()
{
    return 0;
}

UCHAR PWM_PARAM()
{
    return 0;
}

/* The seven-segment display: segments a-g and the point on P4.0-P4.7 (the four-digit
   module has g on P4.5 and f on P4.6), digit lines on P3.0-P3.3, all active high. The
   digit panels of a pass gather the digits in seg_buf (segments) or seg_val (four bits a
   digit, shown in hexadecimal); SEG_OUT then shows one digit a pass, in turn, while the
   display's input is on, and empties both for the next pass. SEG_INIT0 (the two-digit
   display's macros) sets the number of digits to 2. */
UCHAR panel_seg_digits = 4;
static UCHAR seg_buf[4], seg_val[4], seg_next, seg_mode;
static const UCHAR seg_hex[16] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71
};
static const UCHAR seg_hex4[16] = {
    0x5F, 0x06, 0x3B, 0x2F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x59, 0x3E, 0x79, 0x71
};

/* Bit n of the shown number (digit n / 4) is a. */
UCHAR SEG_SETBIT(int n, int a)
{
    seg_mode = 1;
    if (a) seg_val[(n >> 2) & 3] |= (UCHAR)(1 << (n & 3));
    return 0;
}

/* Digit d (1 is the lowest) shows the value v while a is on. */
UCHAR SEG_SETDIGIT(int d, int v, int a)
{
    if (a && d >= 1 && d <= 4 && v >= 0 && v < 16)
        seg_buf[d - 1] |= panel_seg_digits == 2 ? seg_hex[v] : seg_hex4[v];
    return 0;
}

/* Digit d lights the segments s while a is on. */
UCHAR SEG_SETSEGMENT(int d, int s, int a)
{
    if (a && d >= 1 && d <= 4) seg_buf[d - 1] |= (UCHAR)s;
    return 0;
}

UCHAR SEG_OUT(int a)
{
    UCHAR i, shown;
    PM4 = 0;
    PM3 &= 0xF0;
    if (++seg_next >= panel_seg_digits) seg_next = 0;
    shown = seg_mode ? (panel_seg_digits == 2 ? seg_hex : seg_hex4)[seg_val[seg_next] & 15] : seg_buf[seg_next];
    P4 = a ? shown : 0;
    P3 = (UCHAR)((P3 & 0xF0) | (1 << seg_next));
    for (i = 0; i < 4; ++i) seg_buf[i] = seg_val[i] = 0;
    return 0;
}

UCHAR SMOTOR1()
{
    return 0;
}

UCHAR SMOTOR2()
{
    return 0;
}

UCHAR SMOT_DECLARE()
{
    return 0;
}

UCHAR SMOT_INIT0()
{
    return 0;
}

UCHAR SMOT_PROC()
{
    return 0;
}

UCHAR URX0_BIT()
{
    return 0;
}

UCHAR URX0_COMPARE()
{
    return 0;
}

UCHAR URX0_GET()
{
    return 0;
}

UCHAR URX0_INIT0()
{
    return 0;
}

UCHAR URX0_OUT()
{
    return 0;
}

UCHAR URX0_PROC()
{
    return 0;
}

UCHAR URX6_BIT()
{
    return 0;
}

UCHAR URX6_COMPARE()
{
    return 0;
}

UCHAR URX6_GET()
{
    return 0;
}

UCHAR URX6_INIT0()
{
    return 0;
}

UCHAR URX6_OUT()
{
    return 0;
}

UCHAR URX6_PROC()
{
    return 0;
}

UCHAR UTX0_INIT0()
{
    return 0;
}

UCHAR UTX0_PROC()
{
    return 0;
}

UCHAR UTX0_PROC2()
{
    return 0;
}

UCHAR UTX0_SET2()
{
    return 0;
}

UCHAR UTX6_INIT0()
{
    return 0;
}

UCHAR UTX6_PROC()
{
    return 0;
}

UCHAR UTX6_PROC2()
{
    return 0;
}

UCHAR UTX6_SET2()
{
    return 0;
}

UCHAR WEBI_OUT()
{
    return 0;
}

UCHAR WEBO_PROC()
{
    return 0;
}
