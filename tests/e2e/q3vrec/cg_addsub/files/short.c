/* Indexes a sreg int array; the pointer difference is the byte offset, so k = 3 gives 6. */
sreg int sa[4];
sreg char sc[4];
unsigned char k;
int r;
void elements(void) { r = sa[k]; r = (char *)&sa[k] - (char *)sa; }
