/* Switches over dense, shorter, evenly spaced and outlying label sets. Except in constant, no case
   breaks, so control falls through and r ends with the last value stored. */
int r;
void dense(int v)
{
    /* With v = 3, r steps from 3 to 9; with v = 10 it keeps its old value. */
    switch (v) {
    case 0: r = 0; case 1: r = 1; case 2: r = 2; case 3: r = 3; case 4: r = 4;
    case 5: r = 5; case 6: r = 6; case 7: r = 7; case 8: r = 8; case 9: r = 9;
    }
}
void chain(int v)
{
    switch (v) {
    case 0: r = 0; case 1: r = 1; case 2: r = 2; case 3: r = 3; case 4: r = 4;
    case 5: r = 5; case 6: r = 6; case 7: r = 7; case 8: r = 8;
    }
}
void even(int v)
{
    switch (v) {
    case 0: r = 0; case 2: r = 2; case 4: r = 4; case 6: r = 6; case 8: r = 8;
    case 10: r = 10; case 12: r = 12; case 14: r = 14; case 16: r = 16; case 18: r = 18;
    /* The matching cases fall into the default too, so r ends as -1 for any v. */
    default: r = -1;
    }
}
void top(unsigned v)
{
    switch (v) {
    case 0: r = 0; case 1: r = 1; case 2: r = 2; case 3: r = 3; case 4: r = 4;
    case 5: r = 5; case 6: r = 6; case 7: r = 7; case 8: r = 8; case 9: r = 9;
    /* 60000 exceeds a 16-bit int, so r wraps to -5536. */
    case 60000: r = 60000;
    }
}
void constant(void)
{
    /* The selector is constant, so r becomes 3. */
    switch (3) {
    case 1: r = 1; break;
    case 3: r = 3; break;
    }
}
