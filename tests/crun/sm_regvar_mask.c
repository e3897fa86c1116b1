/* A word register variable masked by an unsigned char in memory: its low byte is read as the
   register variable it is (as a value in a register its load freed the variable's register:
   C0104 with the default letters). */
/* crun settings: a12+sm, a12+sm16, a12+sm+nq, a12+sm+nc, a12 */
char gc0 = 3, gc1 = 5;
unsigned char guc0 = 7;
unsigned gu1 = 1000;
char r_sum;
unsigned r_and;

/* expect r_sum: char = 8 */
/* expect gc1: char = 8 */
/* expect r_and: unsigned = 0x0F & 7 */

void calc(void) {
    unsigned vu = 0xFF0F;
    r_sum = (gc1 = ((vu & guc0) + (gc0 && gu1)));
    r_and = vu & guc0;
}

void main(void) {
    calc();
}
