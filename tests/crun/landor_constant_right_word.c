/* && and || whose right operand is a comma ending in a constant, in both models: the word
   operation of the comma's left operand (a run-time multiply, divide, remainder or shift)
   moves the outer operator's other operand on the path that evaluates it; the path that
   jumped past it reaches the end label with that operand where it was. */
/* crun settings: default, smdefault, a12+nc+ql3, a12+sm+nc+ql3 */
unsigned char guc0 = 0;
int gi1 = 2;
unsigned gu = 7;
char vc = -25, vz = 0;
char r1, r2, r3, r4;
int r5;
void main(void) {
    r1 = ((++guc0) * ((33 != vc) || ((gi1 *= gu), 246)));
    r2 = ((++guc0) * ((33 == vc) || ((gi1 /= gu), 246)));
    r3 = ((++guc0) * ((33 != vc) && ((gi1 %= gu), 0)));
    r4 = ((++guc0) + ((vz != 0) && ((gi1 <<= gu), 0)));
    r5 = ((gi1 + gu) * ((vz == 0) || ((gu *= gi1), 1)));
}
/* expect r1: char = 1 */
/* expect r2: char = 2 */
/* expect r3: char = 0 */
/* expect r4: char = 4 */
/* expect r5: int = 7 */
/* expect gi1: int = 0 */
