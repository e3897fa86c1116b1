/* The families the board only builds: analog inputs, serial channels, the 7-segment
   displays, the LCD, PWM, pulse outputs, stepping motors and the web page. Each function
   takes the generated arguments and leaves its outputs as they are (the panel designer
   does not simulate these families). The buzzer drives its port pin while any of its
   tones is on. */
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

UCHAR SEG_OUT()
{
    return 0;
}

UCHAR SEG_SETBIT()
{
    return 0;
}

UCHAR SEG_SETDIGIT()
{
    return 0;
}

UCHAR SEG_SETSEGMENT()
{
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
