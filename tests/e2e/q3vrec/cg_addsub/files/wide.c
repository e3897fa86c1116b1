/* Adds, subtracts and negates longs and floats as bare expressions, so no variable changes. */
long la, lb;
unsigned long ua;
float f, g;
void plus_one(void) { la + 1; }
void plus_high(void) { la + 0x30000; }
void library(void) { ua + 0x12345; la - lb; }
void negate(void) { 0 - la; }
void floats(void) { f + g; f - g; }
/* Subtracting -2.0 is the same as adding 2.0. */
void float_constant(void) { f + 1.5f; f - -2.0f; }
