/* Static-model interrupt functions, one for each save word, taken ten times while main's
   loop keeps its variables in the common area (-ZM: the work area first), DE and the
   registers. A handler that calls saves what the functions it reaches may use: with no
   word the -SM size of the common area (with -ZM also the work area); on a register bank
   the same; LEAFWORK 4 the top four common bytes; SAVE_R and SAVE_RN leave the common area
   to the functions they call, so theirs reach no leaf with variables there, but a handler's
   own variables (the common area under -ZM2) are saved whatever the word. The -ZD settings
   run too (with -ZM the areas are saved and restored through the helper routines). */
/* crun settings: a12+sm16, a12+sm16+nq, a12+sm4, a12+sm16+asm, a12+sm16+zm, a12+sm16+zm+nq, a12+sm16+zm2, a12+sm16+zm2+nq, a12+sm4+zm2+asm, d16+sm16, b48+sm16, a12+sm16+zd1, a12+sm16+zd2+nq, a12+sm4+zd1+asm, a12+sm16+zm+zd2+nq, a12+sm16+zm2+zd1, a12+sm4+zm2+zd2+asm, d16+sm16+zd2, b48+sm16+zm+zd1, smoptions+sm16 */
/* crun irq: INTTM0@300, INTP0@900, INTP1@1500, INTAD@2100, INTSR@2700 */
/* crun irq: INTTM0@3300, INTP0@3900, INTP1@4500, INTAD@5100, INTSR@5700 */
/* crun steps: 3000000 */
#pragma interrupt INTTM0 isr_none
#pragma interrupt INTP0 isr_bank rb2
#pragma interrupt INTP1 isr_saver SAVE_R
#pragma interrupt INTAD isr_savern SAVE_RN
#pragma interrupt INTSR isr_leaf LEAFWORK 4
#pragma EI

int n_none, n_bank, n_saver, n_savern, n_leaf, bumps;
int leaf_out, deep_out, four_out;
int m_a, m_b, m_c, m_r;
unsigned char m_d;

/* A leaf: its parameter and locals go to the common area, or with -ZM to the work area. */
int leafwork(int v)
{
    int x = v * 3;
    int y = x + 7;
    return x ^ y;
}

/* A leaf of four bytes at most. */
int leaf4(int v) { return v * 3 + 7; }

/* Reached through a function that is not a leaf: no variables in either area (with -ZM2
   deep's are in the common area, which deep saves itself). */
void bump(void) { bumps++; }
int deep(int v)
{
    int t = v + 1;
    bump();
    return t * 2;
}

__interrupt void isr_none(void)
{
    register int k = n_none + 1;
    n_none = k;
    leaf_out = leafwork(k);
}
__interrupt void isr_bank(void)
{
    n_bank++;
    leaf_out = leafwork(n_bank);
}
__interrupt void isr_saver(void)
{
    int t = n_saver + 1;
    n_saver = t;
    deep_out = deep(t) + t;
}
__interrupt void isr_savern(void)
{
    n_savern++;
    deep_out = deep(n_savern);
}
__interrupt void isr_leaf(void)
{
    n_leaf++;
    four_out = leaf4(n_leaf);
}

void main(void)
{
    int a = 0, b = 1, c = 2;
    unsigned char d = 3;
    register int r = 7;
    int i;
    EI();
    for (i = 0; i < 500; i++) {
        a += i;
        b ^= i;
        c += b;
        d += 5;
        r += a;
    }
    m_a = a;
    m_b = b;
    m_c = c;
    m_d = d;
    m_r = r;
}
/* expect n_none: int = 2 */
/* expect n_bank: int = 2 */
/* expect n_saver: int = 2 */
/* expect n_savern: int = 2 */
/* expect n_leaf: int = 2 */
/* expect bumps: int = 4 */
/* expect leaf_out: int = 2 * 3 ^ (2 * 3 + 7) */
/* expect deep_out: int = (2 + 1) * 2 */
/* expect four_out: int = 2 * 3 + 7 */
/* expect m_a: int = 499 * 500 / 2 % 65536 */
/* expect m_b: int = 1 */
/* expect m_c: int = 0xf426 */
/* expect m_d: unsigned char = (3 + 5 * 500) % 256 */
/* expect m_r: int = 0xe3e9 */
