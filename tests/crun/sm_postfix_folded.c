/* A postfix value whose copy of the old value waits queued while the other operand is walked
   and folds to a constant (its variable freed, or the constant freed by x | 0, x + 0 ...):
   the copy must stay, only the value's own release may drop it. */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, d16+sm+nc, a12+nc */
unsigned char guc1 = 0, guc2 = 5;
unsigned gu1 = 0u, gu2 = 10, gu3 = 20, gu4 = 30, gu5 = 40, gu6 = 50;
unsigned char r[4];
unsigned w[6];

/* expect r: unsigned char[4] = 0, 5, 6, 7 */
/* expect w: unsigned[6] = 10, 20, 30, 40, 50, 11 */
/* expect gu1: unsigned = 1 */
/* expect guc2: unsigned char = 6 */

void main(void) {
    r[0] = ((gu1++) | (-(guc1 >> 8u)));
    r[1] = ((-(guc1 >> 8u)) | (guc2++));
    r[2] = ((guc2++) ^ (guc1 >> 8u));
    r[3] = ((guc2--) & 0xFF);
    w[0] = (gu2++) + 0;
    w[1] = (gu3++) * 1;
    w[2] = (gu4--) - 0;
    w[3] = (gu5++) | 0;
    w[4] = (gu6--) ^ 0;
    w[5] = 0 + (gu2++);
}
