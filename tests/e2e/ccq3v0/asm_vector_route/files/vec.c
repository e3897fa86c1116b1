/*
 * Ties three interrupt sources to handlers that each overwrite hits; tock is also given rb2.
 */
#pragma interrupt INTP0 tick
#pragma interrupt INTP1 tock rb2
#pragma interrupt INTTM0 tack
int hits;
__interrupt void tick(void) { hits = 1; }
__interrupt void tock(void) { hits = 2; }
__interrupt void tack(void) { hits = 2; }
void main(void) { hits = 3; }
