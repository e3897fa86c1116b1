/* The target's words, bit accesses and a stray ";" after a function. */
sreg int fast;
/* From here to the flash and bank variants, each declaration puts one target word in front of an
   ordinary type. */
__directmap int mapped;
__temp char scratch;
bit flag;
boolean other_flag;
__boolean third_flag;
callt void near_call(void);
callf void far_call(void);
noauto void no_locals(void);
norec void no_recursion(void);
__leaf void leaf(void);
__interrupt void on_timer(void);
__interrupt_brk void on_break(void);
__rtos_interrupt void on_rtos(void);
__mxcall void mixed(void);
__flash void in_flash(void);
__pascal void pascal_order(int a, int b);
__flashf void flash_far(void);
__banked void banked(void);
__non_banked void unbanked(void);
/* The qualifiers precede a list that mixes two functions with four, a plain int. */
__callt __pascal int two(void), three(int), four;
int next_without_qualifiers(void);
void bits(void)
{
    unsigned char v;
    /* The digit after the dot is a bit number, not a member name: this sets bit 3 of v, and the
       next line clears it. */
    v.3 = 1;
    v . 3 = 0;
    if (v.0) v . 7 = 1;
};
