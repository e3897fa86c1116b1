/* Strings together the loop and jump forms, with x and y as conditions. */
int x, y;
void branches(int a)
{
    if (a) x = 1;
    if (a) x = 2; else x = 3;
    while (x) x = 0;
    /* The first pass sets y if it was zero, so the loop ends by the second. */
    while (1) { if (y) break; y = 1; }
    do x = 4; while (y);
    for (;;) { if (x) break; continue; }
    for (x = 1; y; x = 0) { if (x) continue; break; }
    for (; x;) x = 0;
    goto ahead;
back:
    /* Reached only by the backward goto at the end. */
    x = 5;
    return;
ahead:
    if (y) goto back;
}
int value(void) { return 7; }
void inline_asm(void)
{
#asm
    nop
#endasm
}
