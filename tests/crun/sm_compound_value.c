/* The value of a compound assignment has the left side's type, also when the operation
   left it in a register after working a wider source in bytes: an unsigned char is
   widened with zeros, an unsigned int shifts and divides as unsigned. */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+nc, smoptions+nc */

unsigned char guc = 0xF0, guc2 = 0x80;
char gc = 0x70;
int gi = 128, gi2 = 1;
unsigned gu = 0x8000;
unsigned *pu = &gu;

unsigned r_or, r_add, r_ptr, r_param;
int r_char;
unsigned char r_back;
unsigned f_u;

/* expect r_or: unsigned = 0xFF */
/* expect gi: int = 126 */
/* expect r_add: unsigned = 0xFF + 0x80 */
/* expect guc2: unsigned char = 0xFF */
/* expect r_char: int = -0x6C */
/* expect gc: char = -0x6C */
/* expect r_ptr: unsigned = 8 */
/* expect gu: unsigned = 0x8001 */
/* expect r_param: unsigned = 1 */
/* expect f_u: unsigned = 0xFFFF */

unsigned params(unsigned p, int q) {
    r_param = (p -= q) >> 15;
    f_u = p;
    return 0;
}

void main(void) {
    r_or = (guc |= (~(gi--)));
    r_add = (guc2 += (gi--)) + 0x80;
    r_char = (gc += (gi2 + 35));
    r_ptr = (*pu += gi2) >> 12;
    params(0, 1);
}
