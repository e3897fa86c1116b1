/* Covers if, loop and goto forms, many with constant conditions, and inline assembler; n counts
   and r takes the results. */
unsigned char n;
int r;
void ifs(void)
{
    if (1)
        r = 1;
    if (0)
        r = 2;
    else
        r = 3;
    if (1) {
        r = 4;
    } else {
        r = 5;
    }
}
void loops(void)
{
    while (1) {
        n++;
        break;
    }
    do {
        n++;
        /* continue goes to the test, which is 0, so the body runs once. */
        continue;
    } while (0);
    for (;;) {
        for (;;)
            break;
        break;
    }
    for (n = 0;; n++)
        goto out;
    /* The goto above has already left for out, so control does not get here. */
    for (;; n++)
        break;
    for (n = 1;;)
        break;
out:
    r = n;
}
void jumps(void)
{
back:
    n++;
    goto forward;
    r = 1;
forward:
    r = 2;
    /* This jump closes an endless loop, so jumps() does not return. */
    goto back;
}
void assembler(void)
{
    n = 1;
#asm
    nop
#endasm
    __asm("nop");
}
