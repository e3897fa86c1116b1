/* Static model: __flash calls without arguments (assembler callee in sm_flash_callees.asm,
   which uses AX and HL) in expressions whose other operand waits in a register: directly,
   through a table element loaded after the save, through a pointer to a pointer, and through
   a ?: whose value is already in a pair when the registers are saved (that pair is the
   callee, not a value to keep). */
/* crun settings: a12+sm, a12+sm+nq, a12+sm+asm, a12+sm+nc, d16+sm4, b48+sm, smoptions, a12, d16 */
/* crun asm: sm_flash_callees.asm */
__flash int fl0(void);
__flash int (*tab[2])(void) = {fl0, fl0};
__flash int (*flp0)(void) = fl0;
__flash int (**pp)(void) = &flp0;
int k = 20, i = 1, z = 0;
int r_direct, r_tab, r_pp, r_calls, r_cond, r_cond2;
int twice(int a) { return a * 2; }

void main(void)
{
    r_direct = k + fl0();
    r_tab = k + tab[i]();
    r_pp = (k * 3) - (*pp)();
    r_calls = twice(k) + tab[z]() + twice(1);
    r_cond = twice(k) - (i ? tab[0] : tab[1])();
    r_cond2 = (k ^ 3) + (z ? flp0 : tab[1])();
}
/* expect r_direct: int = 20 + 0x1234 */
/* expect r_tab: int = 20 + 0x1234 */
/* expect r_pp: int = 60 - 0x1234 */
/* expect r_calls: int = 40 + 0x1234 + 2 */
/* expect r_cond: int = 40 - 0x1234 */
/* expect r_cond2: int = 23 + 0x1234 */
