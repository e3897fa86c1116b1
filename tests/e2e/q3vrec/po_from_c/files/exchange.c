/* Splits a word into bytes, swaps its halves and joins two bytes again. */
unsigned w;
unsigned char lo, hi;
int joined;
void split(void) { lo = w & 0xFF; hi = w >> 8; }
/* With 16-bit unsigned, 0x1234 gives 0x3400 | 0x0012 = 0x3412. */
void swap(void) { w = (w << 8) | (w >> 8); }
void join(void) { joined = ((int)hi << 8) | lo; }
