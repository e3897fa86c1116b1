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
long r_tacks, r_long;
unsigned char r_b;
int src[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };

static long note_l = 1000;

/* Long arithmetic through the run-time routines: their argument words and BC, DE, HL. */
static void note(void)
{
    note_l = note_l * 3 / 7 + 100000L;
    note_calls += 2;
}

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
    long l = 1;
    int *p;
    EI();
    for (j = 0; j < 10; j++) {
        p = src;
        for (i = 0; i < 8; i++) {
            s += *p++ * (i + 1);
            m = (m * 3 + i) & 0x7FF;
            l = l * 5 / 3 % 100003L;
            l += i;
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
    r_long = l;
}
/* sum over i of (i + 1)^2 for i = 0..7 is 204, ten times */
/* expect r_sum: int = 2040 */
/* crun steps: 5000000 */
/* same r_mix: int */
/* same r_long: long */
/* expect r_ticks: int = 2 */
/* expect r_tocks: int = 36 * 3 */
/* expect r_calls: int = 36 * 2 */
/* expect r_tacks: long = 0x12345 + 2 * 0x10001 */
/* expect r_b: unsigned char = 3 * 25 + 5 + 1 */
/* crun irq: INTP0@5000 INTTM0@40000 INTP0@60000 INTTM0@120000 INTP1@10000 INTP1@17919 INTP1@25838 INTP1@33757 INTP1@41676 INTP1@49595 INTP1@57514 INTP1@65433 INTP1@73352 INTP1@81271 INTP1@89190 INTP1@97109 INTP1@105028 INTP1@112947 INTP1@120866 INTP1@128785 INTP1@136704 INTP1@144623 INTP1@152542 INTP1@160461 INTP1@168380 INTP1@176299 INTP1@184218 INTP1@192137 INTP1@200056 INTP1@207975 INTP1@215894 INTP1@223813 INTP1@231732 INTP1@239651 INTP1@247570 INTP1@255489 INTP1@263408 INTP1@271327 INTP1@279246 INTP1@287165 */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+ql1, a12+qc */
