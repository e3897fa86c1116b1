/* An [HL+B] operand (-qe) formed while the value spilled from BC still waited to come back:
   the pop moved the index out of B and the access pushed BC again for it, so the operation
   read or wrote the other operand's register while its value was on the stack (`xor c,a`
   then `pop bc`; a compare of the index byte; at a statement's end "no register to restore
   into"). DE holds a register variable in each function, so BC's value had nowhere to go. */
/* crun settings: a12+sm+nc+qe, a12+sm+qe, d16+sm+nc+qe, a12+sm+nc+qe+nq, smdefault */
char gac[4] = {0, 0, -95, 19};
char *pc = gac + 3;
unsigned char gauc[4] = {135, 177, 0, 82};
int gai[4] = {5317, -22166, 1, 127}, *pi = gai + 1;
int gi0 = -1;
unsigned gu0 = 56145u;
unsigned char gk0 = 0;
char gc1 = 0;
char r0;
int r1, r2;
char r3;
/* expect r0: char = -79 */
/* expect r1: int = 0 */
/* expect r2: int = 17408 */
/* expect r3: char = -95 */
/* expect gc1: char = -1 */
char xor_word(void) {
    char *lp = gac + 1;
    return gauc[gai[0] & 3] ^ ((gi0 ^ gi0) - *(lp - 1));
}
void compare_word(void) {
    int vi = -1;
    unsigned char vuc = 1;
    int *lp = gai;
    r1 = (*pi + (unsigned char)255) > ((gc1--), gauc[*lp & 3]);
}
void store_index(void) {
    unsigned char vuc = 176;
    int vi = 3858;
    char la[4] = {0, -128, -1, -1};
    r2 = (gu0 << 10u) * ((vuc | vi) && (la[gk0] = pc[-1]));
    r3 = la[0];
}
void main(void) {
    r0 = xor_word();
    compare_word();
    store_index();
}
