/* Long additions, a subtraction and an unsigned comparison, all on operands wider than one 16-bit
   word. */
long la, lb;
unsigned long ua;
void inc_long(void) { la = la + 1; }
void add_const(void) { lb = lb + 0x12345L; }
void sub_long(void) { la = la - lb; }
/* True exactly when the bits of ua above the low 16 are all zero. */
int less_long(void) { return ua < 0x10000UL; }
