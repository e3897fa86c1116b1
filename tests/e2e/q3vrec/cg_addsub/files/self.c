/* Doubles and negates through plain sums and differences, and steps a long by constants. */
int i;
int r;
void twice(void) { r = i + i; }
void zero_minus(void) { r = 0 - i; }
unsigned u;
long la;
void negate_unsigned(void) { u = 0 - u; }
/* The low word of 0x20000 is zero, so the subtraction changes only the high word. */
void long_store(void) { la = la + 1; la = la - 0x20000; }
