/* && and || whose right operand is a comma ending in a constant: the constant is not tested,
   but the comma's left operand (a long, which takes BC) moved the other operand of the
   outer operator out of its register on that path only; it must be back at the end label,
   where the path that branched past the right operand has it still in place. */
/* crun settings: default, a12+nc+ql3, d16+nc+nq */
unsigned char guc0 = 0;
long gl1 = 2L;
char vc = -25, vz = 0;
char r1, r2, r3, r4, r5, r6;
void main(void) {
    r1 = ((++guc0) * ((33 != vc) || ((gl1--), 246)));
    r2 = ((++guc0) * ((33 == vc) || ((gl1--), 246)));
    r3 = ((++guc0) * ((33 != vc) || ((gl1--), 0)));
    r4 = ((++guc0) + ((33 == vc) || ((gl1--), 0)));
    r5 = ((++guc0) * ((33 != vc) && ((gl1--), 7)));
    r6 = ((++guc0) - ((vz != 0) && ((gl1--), 0)));
}
/* expect r1: char = 1 */
/* expect r2: char = 2 */
/* expect r3: char = 3 */
/* expect r4: char = 4 */
/* expect r5: char = 5 */
/* expect r6: char = 6 */
/* expect guc0: unsigned char = 6 */
/* expect gl1: long = -1 */
