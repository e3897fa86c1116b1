/*
 * Multiplies, divides and takes remainders with variable and constant operands.
 */
#pragma MUL
#pragma DIV
unsigned char x, y, r;
unsigned int w, rw;
void f(void)
{
    rw = mulu(x, 1);
    rw = mulu(3, 5);
    rw = mulu(x, 0);
    rw = mulu(x, y);
    /* 16 is a power of two, so the remainder is the low four bits of w. */
    r = moduw(w, 16);
    r = moduw(w, 10);
    rw = divuw(w, 10);
    rw = divuw(w, 1);
    r = moduw(w, 1);
    rw = divuw(1000, 7);
    /* 1000 is 7 * 142 + 6, so this gives 6 and the line above 142. */
    r = moduw(1000, 7);
    rw = divuw(w, y);
}
