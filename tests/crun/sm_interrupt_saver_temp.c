/* Static-model SAVE_R interrupt functions with -ZM, while main's loop keeps its variables in
   the work area: SAVE_R leaves the areas to the functions a handler calls, but what the
   handler itself writes there is saved all the same — its __temp variables (one handler
   calls nothing, one calls a function that keeps to the registers and its own static
   variables) and the fourth and fifth arguments of a call, which it stores in the work area
   itself. Unsaved, each of them overwrote main's work-area variables. */
/* crun settings: a12+sm16+zm, a12+sm16+zm+nq, a12+sm16+zm2, a12+sm16+zm2+nq, a12+sm4+zm, a12+sm4+zm+asm, a12+sm16+zm+zd1, a12+sm16+zm2+zd2, d16+sm16+zm, b48+sm16+zm2, smoptions+sm16+zm */
/* crun irq: INTP0@300, INTP1@900, INTAD@1500, INTP0@2100, INTP1@2700, INTAD@3300 */
/* crun steps: 3000000 */
#pragma interrupt INTP0 isr_temp SAVE_R
#pragma interrupt INTP1 isr_temp_call SAVE_R
#pragma interrupt INTAD isr_args SAVE_R
#pragma EI

int n_temp, n_call, n_args, bumps;
int temp_out, call_out, five_out;
int m_a, m_b, m_c, m_i2, m_e;
unsigned char m_d;

void bump(void) { bumps++; }
/* Not a leaf: the fourth and fifth arguments come in the work area. */
int five(int a, int b, char c, int d, char e)
{
    bump();
    return a - b + c - d + e;
}

__interrupt void isr_temp(void)
{
    __temp int t;
    __temp unsigned char u;
    t = n_temp + 1;
    u = (unsigned char)(t * 5);
    n_temp = t;
    temp_out = t + u;
}
__interrupt void isr_temp_call(void)
{
    __temp int t;
    __temp int w;
    t = n_call + 1;
    bump();
    w = t * 3;
    n_call = t;
    call_out = t + w;
}
__interrupt void isr_args(void)
{
    n_args++;
    five_out = five(n_args, 1, 2, 300, 4);
}

void main(void)
{
    int a = 0, b = 1, c = 2, i;
    unsigned char d = 3;
    int i2 = 0, e = 5;
    EI();
    for (i = 0; i < 400; i++) {
        a += i;
        b ^= i;
        c += b;
        d += 5;
        i2 += 2;
        e -= d;
    }
    m_a = a;
    m_b = b;
    m_c = c;
    m_d = d;
    m_i2 = i2;
    m_e = e;
}
/* expect n_temp: int = 2 */
/* expect n_call: int = 2 */
/* expect n_args: int = 2 */
/* expect bumps: int = 4 */
/* expect temp_out: int = 2 + 2 * 5 */
/* expect call_out: int = 2 + 2 * 3 */
/* expect five_out: int = 2 - 1 + 2 - 300 + 4 */
/* expect m_a: int = 399 * 400 / 2 - 65536 */
/* expect m_b: int = 1 */
/* expect m_c: int = 0x9c42 */
/* expect m_d: unsigned char = (3 + 5 * 400) % 256 */
/* expect m_i2: int = 800 */
/* expect m_e: int = 0x3bed */
