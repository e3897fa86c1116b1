/* A word constant minus an unsigned char, and 0 minus a byte negated as a word: the byte is
   widened first (read as a word it took the next byte as its high byte). Each byte has a
   non-zero neighbour. */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+nq, d16+sm+nc, a12+nc */
unsigned char guc = 180, pad = 0x55;
unsigned char arr[3] = {7, 0x66, 0x77};
unsigned char *pc = &arr[1];
char gc = -3, pad2 = 0x66;
unsigned gu = 32768u;
int r_zero_uc, r_zero_c;
unsigned r_zero_rem;

unsigned r_glob, r_add, r_arr, r_ptr, f_loc;
int r_int;

/* expect r_glob: unsigned = 65337 - 180 */
/* expect r_int: int = 1000 - 180 */
/* expect r_add: unsigned = (65337 - 180) + 1 */
/* expect r_arr: unsigned = 300 - 0x66 */
/* expect r_ptr: unsigned = 40000 - 0x66 */
/* expect r_zero_uc: int = -180 */
/* expect r_zero_c: int = 3 */
/* expect r_zero_rem: unsigned = 32768 */
/* expect f_loc: unsigned = 65000 - 200 */

void locals(void) {
    unsigned char v = 200, w = 0x44;
    f_loc = 65000u - v;
    pad = w;
}

void main(void) {
    r_glob = 65337u - guc;
    r_int = 1000 - guc;
    r_add = (65337u - guc) + pad / 0x55;
    r_arr = 300 - arr[1];
    r_ptr = 40000u - *pc;
    r_zero_uc = (unsigned char)0 - guc;
    r_zero_c = (char)0 - gc;
    r_zero_rem = gu % ((unsigned char)0 - guc);
    locals();
}
