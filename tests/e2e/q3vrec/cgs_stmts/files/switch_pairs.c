/* Switches on ten consecutive values in a __flashf and a plain function, then on a constant. */
unsigned u;
int r;
/* HL reserved: the entry is read through DE. */
__flashf void flashed(void)
{
    switch (u) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        r = 1;
    }
}
/* The same switch as in flashed(), without __flashf. */
void plain(void)
{
    switch (u) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        r = 1;
    }
}
void constant(void)
{
    /* Only case 3 can match, so r becomes 3. */
    switch (3) {
    case 1: r = 1; break;
    case 3: r = 3; break;
    case 5: r = 5; break;
    }
}
