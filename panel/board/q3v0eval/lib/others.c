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

/* The analog inputs: ANI_PROC reads the panel's channel (PMC2 selects that channel alone
   for the conversion, then gets its value back) and keeps its kind; ANI_OUT gives each
   row: kind 1 the value at least a, kind 2 from b up to below a, kind 3 bit a. */
static UCHAR ani_value, ani_kind;

UCHAR ANI_PROC(int channel, int kind)
{
    UCHAR selected = PMC2;
    PMC2 = (UCHAR)(1 << (channel & 3));
    ani_value = ADCR;
    PMC2 = selected;
    ani_kind = (UCHAR)kind;
    return 0;
}

UCHAR panel_ani_out(int a, int b)
{
    if (ani_kind == 1) return (UCHAR)(ani_value >= a);
    if (ani_kind == 2) return (UCHAR)(ani_value >= b && ani_value < a);
    if (ani_kind == 3) return (UCHAR)((ani_value >> (a & 7)) & 1);
    return 0;
}

UCHAR BUZZ_DECLARE()
{
    return 0;
}

/* The character display on P12.0 (data) and P12.1 (clock): a transfer is a register select
   bit (1 a character, 0 a command) and a byte, highest bit first, each taken as the clock
   rises. Commands: 01H clears the display, 80H + a sets the address (00H-0FH the first
   row, 40H-4FH the second). */
static void lcd_send(UCHAR rs, UCHAR byte)
{
    int bits = (rs ? 0x100 : 0) | byte;
    UCHAR i;
    for (i = 0; i < 9; ++i) {
        P12 = (UCHAR)(P12 & ~0x02);
        P12 = (UCHAR)((bits & 0x100) ? (P12 | 0x01) : (P12 & ~0x01));
        P12 = (UCHAR)(P12 | 0x02);
        bits <<= 1;
    }
    P12 = (UCHAR)(P12 & ~0x02);
}

static void lcd_text(int line, int col, const char *text)
{
    lcd_send(0, (UCHAR)(0x80 + (line - 1) * 0x40 + col - 1));
    while (*text) lcd_send(1, (UCHAR)*text++);
}

/* While the flag is on: the text from the first column of the line (1 or 2), or with line
   0 a clear. */
UCHAR LCD_OUT(int line, const char *text, int flag)
{
    if (!flag) return 0;
    if (line == 0) lcd_send(0, 0x01);
    else lcd_text(line, 1, text);
    return 0;
}

/* While en is on: mode 0 clears the display, mode 1 shows the text from column col of the
   line, modes 2, 3 and 4 the value of the data bits (b7 the highest; the bits a panel
   lacks are 0) as digits binary, decimal or hexadecimal digits there, highest first, with
   leading zeros; the digits beyond them are dropped. */
UCHAR LCD2_PROC(int line, int col, int mode, int digits, const char *text, int en,
                int b7, int b6, int b5, int b4, int b3, int b2, int b1, int b0)
{
    char shown[9];
    UCHAR value, base, d;
    int k;
    if (!en) return 0;
    if (mode == 0) {
        lcd_send(0, 0x01);
        return 0;
    }
    if (mode == 1) {
        lcd_text(line, col, text);
        return 0;
    }
    value = (UCHAR)((b7 != 0) << 7 | (b6 != 0) << 6 | (b5 != 0) << 5 | (b4 != 0) << 4 |
                    (b3 != 0) << 3 | (b2 != 0) << 2 | (b1 != 0) << 1 | (b0 != 0));
    base = (UCHAR)(mode == 2 ? 2 : mode == 3 ? 10 : 16);
    if (digits > 8) digits = 8;
    shown[digits] = 0;
    for (k = digits - 1; k >= 0; --k) {
        d = (UCHAR)(value % base);
        shown[k] = (char)(d < 10 ? '0' + d : 'A' + d - 10);
        value = (UCHAR)(value / base);
    }
    lcd_text(line, col, shown);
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

UCHAR PULSE_SET()
{
    return 0;
}

UCHAR PWM_DECLARE()
{
    return 0;
}

UCHAR PWM_OUT()
{
    return 0;
}

/* The PWM output (timer 5, pin TO5): PWM_INIT0 sets the count clock and the period; in a
   pass the first PWM_PARAM row whose flag is on gives the duty, and PWM_PROC starts the
   timer with its high time (0 % none, 100 % above every period) or, with no row on,
   stops it and the pin is off. */
static UCHAR pwm_period, pwm_taken, pwm_duty;

void pwm_setup(UCHAR clock, UCHAR period)
{
    TCL5 = clock;
    CR50 = (UCHAR)(period - 1);
    pwm_period = period;
}

void pwm_row(UCHAR duty, UCHAR flag)
{
    if (!pwm_taken && flag) {
        pwm_taken = 1;
        pwm_duty = duty;
    }
}

void pwm_proc(void)
{
    if (pwm_taken) {
        CR51 = (UCHAR)(pwm_duty >= 100 ? 0xFF : ((USHORT)pwm_duty * pwm_period + 50) / 100);
        TMC5 = 0x81;
    } else
        TMC5 = 0;
    pwm_taken = 0;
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

/* The pulse outputs: each PULSE_INIT0 line registers one panel (its rows, 3 or 5, and its
   pin). In a pass the first of its rows that is on drives the pin with its duty (100, 50
   and 0 percent, or 100, 75, 50, 25 and 0) in quarters of a period of four passes; no row
   on leaves the pin 0. PULSE_INIT starts each pass with the first panel. */
#define PULSE_MAX	8
static UCHAR pulse_rows[PULSE_MAX], pulse_pin[PULSE_MAX], pulse_phase[PULSE_MAX];
UCHAR panel_pulse_count, panel_pulse_next;
static const UCHAR pulse_on5[5] = { 4, 3, 2, 1, 0 }, pulse_on3[3] = { 4, 2, 0 };

UCHAR PULSE_INIT0(int rows, int pin)
{
    if (panel_pulse_count < PULSE_MAX) {
        pulse_rows[panel_pulse_count] = (UCHAR)(rows == 5 ? 5 : 3);
        pulse_pin[panel_pulse_count++] = (UCHAR)pin;
    }
    return 0;
}

/* The generated line gives the rows' flags and pads them with 0 to five, or to the rows
   and two more for a panel whose row count is not five (so a hand-written two-row panel
   gives four arguments): only the flags of the registered rows are read. */
UCHAR PULSE_PROC(f1, f2, f3, f4, f5)
int f1, f2, f3, f4, f5;
{
    UCHAR k = panel_pulse_next++, i, phase, on = 0;
    UCHAR f[5];
    if (k >= panel_pulse_count) return 0;
    f[0] = (UCHAR)f1; f[1] = (UCHAR)f2; f[2] = (UCHAR)f3;
    f[3] = f[4] = 0;
    if (pulse_rows[k] == 5) {
        f[3] = (UCHAR)f4;
        f[4] = (UCHAR)f5;
    }
    phase = pulse_phase[k];
    pulse_phase[k] = (UCHAR)((phase + 1) & 3);
    for (i = 0; i < pulse_rows[k]; ++i)
        if (f[i]) {
            on = (UCHAR)(phase < (pulse_rows[k] == 5 ? pulse_on5[i] : pulse_on3[i]));
            break;
        }
    panel_set_pin(pulse_pin[k], on);
    return 0;
}

/* The stepping motors: each SMOT_INIT0 line registers one motor (its four phase pins, the
   excitation 1, 2 or 3 and the step time in ms). While its enable is on the phases show
   the current step and the motor takes a step every time / 10 passes (at least every
   pass), forwards with dir off, backwards with it on; with enable off the phases are off
   and the step is kept. SMOT_INIT starts each pass with the first motor. */
#define SMOT_MAX	4
static UCHAR smot_pin[SMOT_MAX][4], smot_mode[SMOT_MAX], smot_step[SMOT_MAX];
/* Passes of a step: a step time up to 30000 ms is 3000 passes. */
static USHORT smot_passes[SMOT_MAX], smot_count[SMOT_MAX];
UCHAR panel_smot_count, panel_smot_next;
static const UCHAR smot_one[4] = { 0x01, 0x02, 0x04, 0x08 }, smot_two[4] = { 0x03, 0x06, 0x0C, 0x09 };
static const UCHAR smot_half[8] = { 0x01, 0x03, 0x02, 0x06, 0x04, 0x0C, 0x08, 0x09 };

UCHAR SMOT_INIT0(int a, int b, int c, int d, int mode, int time)
{
    UCHAR k = panel_smot_count;
    if (k >= SMOT_MAX) return 0;
    smot_pin[k][0] = (UCHAR)a; smot_pin[k][1] = (UCHAR)b;
    smot_pin[k][2] = (UCHAR)c; smot_pin[k][3] = (UCHAR)d;
    smot_mode[k] = (UCHAR)mode;
    smot_passes[k] = (USHORT)(time / 10);
    ++panel_smot_count;
    return 0;
}

UCHAR SMOT_PROC(int enable, int dir)
{
    UCHAR k = panel_smot_next++, i, phases = 0, mask;
    if (k >= panel_smot_count) return 0;
    if (enable) {
        mask = (UCHAR)(smot_mode[k] == 3 ? 7 : 3);
        if (++smot_count[k] >= smot_passes[k]) {
            smot_count[k] = 0;
            smot_step[k] = (UCHAR)((dir ? smot_step[k] - 1 : smot_step[k] + 1) & mask);
        }
        phases = smot_mode[k] == 3 ? smot_half[smot_step[k]] : smot_mode[k] == 2 ? smot_two[smot_step[k]] : smot_one[smot_step[k]];
    } else {
        smot_count[k] = 0;
    }
    for (i = 0; i < 4; ++i) panel_set_pin(smot_pin[k][i], (UCHAR)((phases >> i) & 1));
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

/* The board has no UART0: the translator refuses its panels before a build, so nothing
   calls these; they stand for the words of the C route's generator. */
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

/* The serial channel UART6 (RXB, TXS; its interrupts stay masked, the panels poll the
   receive flag). URX6_PROC takes a received byte (the last one stays shown) and the kind of
   the rows; URX6_OUT gives each row: compare, the byte received equals v (none before the
   first byte); bit, bit v of it. A send panel sends its byte in the pass its enable is on
   after a pass it was off (panel_utx6_send, the panel's own enable of the pass before in
   *on); the older send panel's byte is that of the UART bit panels (UTX6_SET2), the bits no
   panel names staying 0. */
static UCHAR urx6_byte, urx6_got, urx6_type, utx6_bits;

UCHAR URX6_INIT0()
{
    MK0L.4 = 1;
    MK0L.5 = 1;
    return 0;
}

UCHAR UTX6_INIT0()
{
    MK0L.4 = 1;
    MK0L.5 = 1;
    return 0;
}

UCHAR URX6_PROC(int type)
{
    if (IF0L.4) {
        IF0L.4 = 0;
        urx6_byte = RXB;
        urx6_got = 1;
    }
    urx6_type = (UCHAR)type;
    return 0;
}

UCHAR panel_urx6_out(int v)
{
    if (urx6_type == TYPE_BIT) return (UCHAR)((urx6_byte >> (v & 7)) & 1);
    return (UCHAR)(urx6_got && urx6_byte == v);
}

UCHAR panel_utx6_send(UCHAR *on, int en, UCHAR byte)
{
    if (!en) {
        *on = 0;
    } else if (!*on) {
        *on = 1;
        TXS = byte;
    }
    return 0;
}

UCHAR panel_utx6_bits(void)
{
    return utx6_bits;
}

UCHAR UTX6_SET2(int n, int v)
{
    UCHAR mask = (UCHAR)(1 << (n & 7));
    if (v) utx6_bits |= mask;
    else utx6_bits &= (UCHAR)~mask;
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
