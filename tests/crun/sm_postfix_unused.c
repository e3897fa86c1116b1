/* A postfix increment or decrement whose value is dropped (the left of a comma) while another
   value waits in AX: the copy of the old value is queued and dropped, and a move of the
   waiting value out of AX that the copy's load needed must not go with it. The locals sit in
   the short area with -SM16, a register variable in DE. */
/* crun settings: a12+sm16+nc, a12+sm16+nc+nq, a12+sm+nc, a12+sm16, a12+nc */
int gi = 100;
unsigned gu = 3;
unsigned r_byte, r_word, r_ptr;
unsigned char f_vuc;
unsigned f_rv;

/* expect r_byte: unsigned = 3 * (100 + 255) */
/* expect r_word: unsigned = 3 * (99 + 1) */
/* expect r_ptr: unsigned = 3 * (98 + 2) */
/* expect gi: int = 97 */
/* expect f_vuc: unsigned char = 0 */
/* expect f_rv: unsigned = 8 */

unsigned char table[4];

void calc(unsigned char p0, int p1, int p2) {
    unsigned char vuc = 1;
    unsigned vu = 29771u;
    char vc = 0;
    int vi = 0;
    register unsigned rv = 7;
    register unsigned char *rp = table;
    r_byte = (gu * ((gi--) + ((vuc--), 255u)));
    r_word = (gu * ((gi--) + ((rv++), 1u)));
    r_ptr = (gu * ((gi--) + ((rp++), 2u)));
    f_vuc = vuc + vc + p0;
    f_rv = rv + vu * vi + p1 + p2 + (rp - table) - 1;
}

void main(void) {
    calc(0, 0, 0);
}
