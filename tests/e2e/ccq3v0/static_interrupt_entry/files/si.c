/* Static-model interrupt functions: one per save word, each calling a leaf, one that calls
   nothing but keeps __temp variables, a SAVE_R one with __temp variables and a call. */
#pragma interrupt INTTM0 isr_none
#pragma interrupt INTP0 isr_bank rb2
#pragma interrupt INTP1 isr_saver SAVE_R
#pragma interrupt INTAD isr_savern SAVE_RN
#pragma interrupt INTSR isr_leaf LEAFWORK 3
#pragma interrupt INTST isr_temp
#pragma interrupt INTP2 isr_saver_temp SAVE_R

int n, out;

int leaf(int v)
{
    int x = v * 3;
    return x + 7;
}

__interrupt void isr_none(void) { out = leaf(n); }
__interrupt void isr_bank(void) { out = leaf(n); }
__interrupt void isr_saver(void)
{
    int t = n + 1;
    out = leaf(t) + t;
}
__interrupt void isr_savern(void) { out = leaf(n); }
__interrupt void isr_leaf(void) { out = leaf(n); }
__interrupt void isr_temp(void)
{
    __temp int t;
    t = n + 1;
    out = t;
}
__interrupt void isr_saver_temp(void)
{
    __temp int t;
    t = leaf(n);
    out = t + 1;
}
