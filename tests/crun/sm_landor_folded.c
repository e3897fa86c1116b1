/* || whose right operand folds to 0 only after its code was written (a product by 0, a mask
   by 0): that code used AX, so the result's 0 is set, not made from the left's 1 (the dec x
   left the high byte of the abandoned value). Also the plain || 0 and && 1. */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+sm+nc+asm, a12+sm, a12+nc */
char gc1 = 5;
unsigned char guc0 = 3;
unsigned gu1 = 2000;
int gi = -7;
unsigned r_mul, r_and, r_true, r_plain, r_andand;

/* expect r_mul: unsigned = 0 */
/* expect r_and: unsigned = 0 */
/* expect r_true: unsigned = 1 */
/* expect r_plain: unsigned = 0 */
/* expect r_andand: unsigned = 1 */
/* expect gc1: char = 2 */

void main(void) {
    r_mul = (((1668 > gu1) > (gc1 -= guc0)) || ((~gu1) * (+(unsigned char)0)));
    r_and = ((gi > 0) || ((gu1 + 5) & 0));
    r_true = ((gi < 0) || ((~gu1) * 0));
    r_plain = ((gu1 < 5) || 0);
    r_andand = ((gu1 > 5) && 1);
}
