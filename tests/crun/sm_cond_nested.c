/* A ?: nested in another (as its condition or in an arm) leaves the outer one's code still
   conditional: a postfix increment in the outer arm after it keeps its old value (the copy
   was queued as if outside every ?:, and dropped). */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+sm, a12+nc */
unsigned char guc = 255, vuc = 127;
unsigned gu = 0, gw = 10;
int gi = 560;
char gc = 3;
unsigned r_cond, r_arm, r_both;
char r_byte;

/* expect r_cond: unsigned = 0 */
/* expect r_arm: unsigned = 10 */
/* expect r_both: unsigned = 1 + 5 */
/* expect r_byte: char = 3 */
/* expect gu: unsigned = 2 */
/* expect gw: unsigned = 11 */
/* expect gc: char = 4 */

void main(void) {
    r_cond = ((guc ? 34221u : vuc) ? (gu++) : 5u);
    r_arm = (gi ? ((guc ? 1 : 2) + (gw++) - 1) : 7u);
    r_both = ((gi ? guc : vuc) ? (gu++) : (gi ? 32768u : guc)) + 5;
    r_byte = ((guc ? gi : 0) ? (gc++) : (char)9);
}
