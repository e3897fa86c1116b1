/* Switches on signed char, int, enum and unsigned operands, with case runs that cross zero or have
   one distant value; r takes the result. */
int i;
unsigned u;
signed char c;
/* Counting up from -5 makes Z 0 and P5 5; WIDE does not fit in a byte. */
enum E { M5 = -5, M4, M3, M2, M1, Z, P1, P2, P3, P4, P5, WIDE = 1000 } e;
int r;
void chars(void)
{
    /* With no default, a value outside -5 to 5 leaves r unchanged. */
    switch (c) {
    case -5: case -4: case -3: case -2: case -1: r = -1; break;
    case 0: r = 0; break;
    case 1: case 2: case 3: case 4: case 5: r = 1; break;
    }
}
void ints(void)
{
    switch (i) {
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
        r = i;
        break;
    default:
        r = 0;
    }
}
void enums(void)
{
    switch (e) {
    case M5: case M4: case M3: case M2: case M1: r = -1; break;
    case Z: r = 0; break;
    case P1: case P2: case P3: case P4: case P5: r = 1; break;
    }
}
void unsigneds(void)
{
    switch (u) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        r = 9;
        break;
    /* 50000 is above the signed 16-bit limit of 32767 and far from the run of 0 to 9. */
    case 50000u:
        r = 5;
        break;
    }
}
