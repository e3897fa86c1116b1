/*
 * Calls divuw and moduw with a constant divisor of zero.
 */
#pragma DIV
unsigned int w, rw;
unsigned char r;
void g(void)
{
    rw = divuw(w, 0);
    r = moduw(w, 0);
}
