/*
 * Rotates bytes and words by constant and variable counts, then calls swap4 and swap4m.
 */
#pragma ROT
unsigned char x, n, r;
unsigned int w, rw;
void f(void)
{
    r = rorb(x, 5);
    /* Eight steps bring a byte back to where it started. */
    r = rorb(x, 8);
    r = rorb(x, 3);
    /* Six steps left equal two steps right on eight bits. */
    r = rolb(x, 6);
    r = rorb(x, n);
    r = rolb(x, n);
    rw = rorw(w, 1);
    rw = rolw(w, 1);
    rw = rorw(w, 5);
    rw = rolw(w, n);
    r = swap4(x);
    r = swap4m(&x);
}
