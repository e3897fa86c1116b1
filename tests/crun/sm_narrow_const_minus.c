/* An assignment to a char worked in bytes (its right side needs only low bytes) holding a
   constant below 256 minus an unsigned char inside a word operation: the difference is
   made as a word (kept a byte, the word operation around it met a byte register: C0104). */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+sm+nc+asm, d16+sm+nc, a12+nc */
char gc1 = 5;
unsigned char guc0 = 3, guc1 = 200;
char r_add, r_or, r_mul;
unsigned char r_sub;

/* expect r_add: char = (255 - 3) + 3 - 256 */
/* expect r_or: char = 5 | (((255 - 3) * 11904) & 0xFF) */
/* expect r_mul: char = -300 + 256 */
/* expect r_sub: unsigned char = (10 - 200) - 1 + 256 */
/* expect gc1: char = 5 | (((255 - 3) * 11904) & 0xFF) */

void main(void) {
    r_add = (255 - guc0) + 3u;
    r_or = (gc1 |= ((255 - guc0) * 11904u));
    r_mul = (100 - guc1) * 3;
    r_sub = (10 - guc1) - 1;
}
