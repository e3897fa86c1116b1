/* Interrupt functions whose save code the peephole pass decides from the registers they
   use: one that uses only AX, one that calls a function (every register saved), one with
   a long and a byte through other registers. They interrupt a loop of main that keeps its
   own values in every register pair, so a register an interrupt function changes without
   saving it shows in main's results. */
#pragma interrupt INTP0 tick
#pragma interrupt INTP1 tock
#pragma interrupt INTTM0 tack
#pragma EI
#pragma DI
int ticks, tocks;
long tacks = 0x12345L;
unsigned char tack_b = 3;
int note_calls;
int r_sum, r_mix, r_ticks, r_tocks, r_calls;
long r_tacks;
unsigned char r_b;
int src[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };

static void note(void) { note_calls += 2; }

__interrupt void tick(void) { ticks++; }
__interrupt void tock(void) { tocks += 3; note(); }
__interrupt void tack(void)
{
    tacks += 0x10001L;
    tack_b = (unsigned char)(tack_b * 5 + 1);
}

void main(void)
{
    int i, j, s = 0, m = 1;
    int *p;
    EI();
    for (j = 0; j < 40; j++) {
        p = src;
        for (i = 0; i < 8; i++) {
            s += *p++ * (i + 1);
            m = (m * 3 + i) & 0x7FF;
        }
    }
    DI();
    r_sum = s;
    r_mix = m;
    r_ticks = ticks;
    r_tocks = tocks;
    r_calls = note_calls;
    r_tacks = tacks;
    r_b = tack_b;
}
/* sum over i of (i + 1)^2 for i = 0..7 is 204, forty times */
/* expect r_sum: int = 8160 */
/* same r_mix: int */
/* expect r_ticks: int = 2 */
/* expect r_tocks: int = 6 */
/* expect r_calls: int = 4 */
/* expect r_tacks: long = 0x12345 + 2 * 0x10001 */
/* expect r_b: unsigned char = 3 * 25 + 5 + 1 */
/* crun irq: INTP0@5000 INTP1@20000 INTTM0@40000 INTP0@60000 INTP1@90000 INTTM0@120000 */
/* crun settings: default, a12+pon, a12+pov, a12+poc, a12+ql1, a12+qc */
