/* Switches on byte-sized selectors with ten consecutive labels; every case falls through, so a
   match in either leaves r at 9. */
int r;
void bytes(unsigned char u, char s)
{
    switch (u) {
    case 10: r = 0; case 11: r = 1; case 12: r = 2; case 13: r = 3; case 14: r = 4;
    case 15: r = 5; case 16: r = 6; case 17: r = 7; case 18: r = 8; case 19: r = 9;
    }
    switch (s) {
    case -5: r = 0; case -4: r = 1; case -3: r = 2; case -2: r = 3; case -1: r = 4;
    case 0: r = 5; case 1: r = 6; case 2: r = 7; case 3: r = 8; case 4: r = 9;
    }
    switch (u) {
    /* An unsigned char holds at most 255, so u itself is never 300. */
    case 300: r = 300;
    }
}
