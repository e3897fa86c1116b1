/* A char times a constant 0 (or 0 times a char) folds to 0, but the product is still the word
   C makes of the operands: unsigned int when the other factor is, else int. Typed as the char
   it folded from, a compare with an int right side (converted to unsigned in C) took the right
   side's signedness: (*puc * 0u) <= ~(gu1 > gu1) compared 0 with -1 as signed and gave 0.
   Both models, with and without optimisation. */
/* crun settings: a12+nc, a12+nc+nq, smdefault+nc */
unsigned char guc = 5;
signed char gc = -3;
unsigned char *puc = &guc;
unsigned gu1 = 3;
int gi = 2, gj = 7;
unsigned r1, r2, r3, r4, r5, r6, r7, r8, r9;
/* expect r1: unsigned = 1 */
/* expect r2: unsigned = 1 */
/* expect r3: unsigned = 1 */
/* expect r4: unsigned = 1 */
/* expect r5: unsigned = 1 */
/* expect r6: unsigned = 1 */
/* expect r7: unsigned = 1 */
/* expect r8: unsigned = 0 */
/* expect r9: unsigned = 0 */
void main(void)
{
    r1 = ((*puc * 0u) <= ~(gu1 > gu1));   /* 0u <= 0xFFFFu */
    r2 = ((guc * 0u) <= ~(gi > gj));
    r3 = ((gc * 0u) <= ~gi);               /* 0u <= 0xFFFDu */
    r4 = ((0u * gc) <= ~(gi > gj));
    r5 = ((puc[0] * 0u) <= -gi);           /* 0u <= 0xFFFEu */
    r6 = ((*puc * 0u) <= -(gi > gj) - 1);
    r7 = ((gi * 0u) <= ~(gi > gj));
    r8 = ((*puc * 0) <= -(gi < gj) - 1);   /* int: 0 <= -2 */
    r9 = ((guc * 0) > ~(gi > gj) + 1);     /* int: 0 > 0 */
}
