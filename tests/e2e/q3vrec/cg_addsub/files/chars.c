/* Adds and subtracts char and bit operands, storing into int, char or bit. */
unsigned char uc, ud;
char c, d;
int r;
void sums(void) { r = uc + ud; }
void diffs(void) { r = uc - ud; }
void signed_diff(void) { c = c - d; }
void mixed(void) { r = c + uc; }
/* The store keeps the low byte only: 200 + 100 leaves 44. */
void kept(void) { uc = uc + ud; }
bit b1, b2, b3;
void bits(void) { b1 = b2 + b3; b1 = b2 * b3; b1 = !b2; }
