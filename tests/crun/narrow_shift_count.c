/* A shift stored to a char is worked in bytes, its count as it stands: a computed count keeps
   its own type (narrowed with the shift, 61 % (char)-1 gave 61 instead of 0, and 253 << 9
   left 00 instead of FD). Counts that are constants or variables still take the byte form. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc, a12+ncnj, a12+sm+nc, d16+sm16+nc */
unsigned char guc0 = 61;
char gc1 = -1, gc2 = -7, c3 = 3;
int gi = 0x0203, i5 = 5;
char r4, r5, r6, r7, r8, r9, r10;
/* expect r4: char = 0xFD */
/* expect r5: char = 8 */
/* expect r6: char = 12 */
/* expect r7: char = 20 */
/* expect r8: char = 8 */
/* expect r9: char = 0x20 */
/* expect r10: char = -126 */
void main(void)
{
    r4 = (253 << (((guc0 % gc1) * (+(-35))) & 15));
    r5 = 1 << (guc0 / gc1 & 7);
    r6 = 3 << ((gc2 < guc0) + 1);
    r7 = 5 << (gi >> 8);
    r8 = 0x41 << c3;
    r9 = 0x41 << i5;
    r10 = 0x41 << 1;
}
