/* Static-model interrupt functions with -ZM, while main's loop keeps its variables in the
   work area and the common area: the handlers call a leaf (its variables in the work area)
   and a function whose fourth and fifth arguments come in the work area. With no word, on a
   register bank, with SAVE_RN and with LEAFWORK 2 the work area is saved (SAVE_RN leaves the
   common area, which nothing these handlers reach uses under -ZM); a handler that calls
   nothing but keeps __temp variables in the work area saves it too. With -ZD the areas
   are saved and restored through the helper routines. */
/* crun settings: a12+sm16+zm, a12+sm16+zm+nq, a12+sm16+zm2, a12+sm16+zm2+nq, a12+sm4+zm, a12+sm4+zm+asm, d16+sm16+zm, b48+sm16+zm2, a12+sm16+zm+zd2+nq, a12+sm16+zm2+zd1, a12+sm16+zm2+zd2+nq, a12+sm4+zm+zd1+asm, a12+sm4+zm2+zd2, b48+sm16+zm2+zd1, d16+sm16+zm+zd2, smoptions+sm16+zm */
/* crun irq: INTTM0@300, INTP0@900, INTAD@1500, INTSR@2100, INTP1@2700 */
/* crun irq: INTTM0@3300, INTP0@3900, INTAD@5100, INTSR@5700, INTP1@6300 */
/* crun steps: 3000000 */
#pragma interrupt INTTM0 isr_none
#pragma interrupt INTP0 isr_bank rb1
#pragma interrupt INTAD isr_savern SAVE_RN
#pragma interrupt INTSR isr_leaf LEAFWORK 2
#pragma interrupt INTP1 isr_temp
#pragma EI

int n_none, n_bank, n_savern, n_leaf, n_temp, bumps;
int leaf_out, five_out, four_out, temp_out;
int m_a, m_b, m_c, m_i2, m_e;
unsigned char m_d;

int leafwork(int v)
{
    int x = v * 3;
    int y = x + 7;
    return x ^ y;
}
int leaf4(int v) { return v * 3 + 7; }
void bump(void) { bumps++; }
/* Not a leaf: the fourth and fifth arguments come in the work area. */
int five(int a, int b, char c, int d, char e)
{
    bump();
    return a - b + c - d + e;
}

__interrupt void isr_none(void)
{
    n_none++;
    leaf_out = leafwork(n_none);
    five_out = five(n_none, 1, 2, 300, 4);
}
__interrupt void isr_bank(void)
{
    n_bank++;
    five_out = five(n_bank, 1, 2, 300, 4) + leafwork(n_bank);
}
__interrupt void isr_savern(void)
{
    n_savern++;
    leaf_out = leafwork(n_savern);
    five_out = five(n_savern, 1, 2, 300, 4);
}
__interrupt void isr_leaf(void)
{
    n_leaf++;
    four_out = leaf4(n_leaf) + five(n_leaf, 1, 2, 300, 4);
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
/* expect n_none: int = 2 */
/* expect n_bank: int = 2 */
/* expect n_savern: int = 2 */
/* expect n_leaf: int = 2 */
/* expect n_temp: int = 2 */
/* expect temp_out: int = 2 + 2 * 5 */
/* expect bumps: int = 8 */
/* expect leaf_out: int = 2 * 3 ^ (2 * 3 + 7) */
/* expect five_out: int = 2 - 1 + 2 - 300 + 4 */
/* expect four_out: int = 2 * 3 + 7 + 2 - 1 + 2 - 300 + 4 */
/* expect m_a: int = 399 * 400 / 2 - 65536 */
/* expect m_b: int = 1 */
/* expect m_c: int = 0x9c42 */
/* expect m_d: unsigned char = (3 + 5 * 400) % 256 */
/* expect m_i2: int = 800 */
/* expect m_e: int = 0x3bed */
