/* Adds and subtracts int operands mixed with unsigned, sreg, bit and enum ones, leaving each
   result in r. */
int i, j, r;
unsigned u;
unsigned char uc;
sreg int s;
bit b;
void statics(void) { r = i + j; }
void constant_left(void) { r = 300 + i; }
void short_direct(void) { r = s + i; }
void autos(void) { int a = i, e = j; r = a + e; r = a - e; }
void minus(void) { r = i - j; }
void self(void) { r = i - i; }
void with_uchar(void) { r = i + uc; r = uc + u; r = i - uc; }
void with_bit(void) { r = i + b; r = i - b; }
/* The constant is negative, so v + m lowers v by 200. */
enum e { m = -200 };
enum e v;
void enums(void) { r = v + m; }
