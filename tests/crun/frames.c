/* Functions with 0, 8, 12 and over 255 bytes of local arrays. main's own frame of over 255
   bytes is set up and released around its stores (an unbalanced release would not return to the start-up,
   and the run would not reach its HALT); the other functions are compiled and linked with
   locals of one name, which must stay local to each function. */
int r0, r300, untouched;

void f0(void) {}
void f8(void) { char b[8]; int i; }
void f12(void) { char c[12]; int i; }

void main(void)
{
    char big[300];
    int i;
    r0 = 1;
    r300 = 300;
}

/* expect r0: int = 1 */
/* expect r300: int = 300 */
/* expect untouched: int = 0 */
/* crun settings: default, a12+asm, d16+asm+nq */
