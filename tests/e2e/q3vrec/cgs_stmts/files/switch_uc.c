/* Switches on an unsigned char with dense, shared and distant case values; r shows which branch
   ran. */
unsigned char uc;
int r;
void six(void)
{
    /* There is no default, so a value outside 1 to 6 leaves r unchanged. */
    switch (uc) {
    case 1: r = 10; break;
    case 2: r = 20; break;
    case 3: r = 30; break;
    case 4: r = 40; break;
    case 5: r = 50; break;
    case 6: r = 60; break;
    }
}
void ten(void)
{
    switch (uc) {
    /* Ten consecutive values share two bodies: 104 gives 1 and 105 gives 2. */
    case 100: case 101: case 102: case 103: case 104:
        r = 1;
        break;
    case 105: case 106: case 107: case 108: case 109:
        r = 2;
        break;
    default:
        r = 3;
    }
}
void top_first(void)
{
    switch (uc) {
    case 1: case 2: case 3: case 4: case 5: case 6:
        r = 6;
        break;
    /* This label stands far above the run of 1 to 6. */
    case 200:
        r = 200;
    }
}
void four(void)
{
    switch (uc) {
    case 1: r = 1; break;
    case 2: r = 2; break;
    case 3: r = 3; break;
    case 4: r = 4; break;
    }
}
