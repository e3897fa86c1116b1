/* Return values: char in A, int in AX, a pointer in AX, a bit left in CY; an __mxcall
   function returns in C and BC. */
char c;
int i;
bit b;
char rc(void) { return c; }
int ri(void) { return i + 1; }
int *rp(void) { return &i; }
bit rb(void) { return b; }
__mxcall int mi(int x) { return i; }
__mxcall char mc(char x) { return c; }
