/* A word constant minus an unsigned char: the byte is widened before the subtraction (read
   as a word it took the next byte as its high byte). Each byte has a non-zero neighbour. */
/* crun settings: a12+sm+nc, a12+sm, a12+sm0+nc, a12+sm+nc+nq, d16+sm+nc, a12+nc */
unsigned char guc = 180, pad = 0x55;
unsigned char arr[3] = {7, 0x66, 0x77};
unsigned char *pc = &arr[1];

unsigned r_glob, r_add, r_arr, r_ptr, f_loc;
int r_int;

/* expect r_glob: unsigned = 65337 - 180 */
/* expect r_int: int = 1000 - 180 */
/* expect r_add: unsigned = (65337 - 180) + 1 */
/* expect r_arr: unsigned = 300 - 0x66 */
/* expect r_ptr: unsigned = 40000 - 0x66 */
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
    locals();
}
