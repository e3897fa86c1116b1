/* A variable shift count waiting in A beside a value in X (both pushed as AX while a ?:
   took AX) comes back by one exchange with the shifted value's pair: the value in X moves
   to that pair's low byte with it, and is read from there (it was read from X, which held
   the shift's low byte, so 64 % -69 + (255 << 2) gave 1016, or the tracker stopped with
   C0104 when the count's register was freed). */
/* crun settings: smoptions+nc, a12+nc, a12+nc+nq, d16+nc */
char gc0 = -69, gc1 = 64, c2 = 2;
unsigned char guc0 = 0, guc1 = 0, uc7 = 7;
int gi0 = 255, gi1 = 2;
unsigned r0, r1, r2, r3, r4;
int r5;
unsigned r6;
char c1 = 100, c10 = 10;
unsigned char uc1 = 1, ucz;
int i1 = 1, i7f02 = 0x7F02;
unsigned u0 = 0;
/* expect r0: unsigned = 1020 */
/* expect r1: unsigned = 1084 */
/* expect r2: unsigned = 64 * 4 + 255 */
/* expect r3: unsigned = 1020 + 7 */
/* expect r4: unsigned = (62258 << 2) % 65536 + 64 */
/* expect r5: int = -9 + (255 << 2) */
/* expect r6: unsigned = 12 */
/* expect ucz: unsigned char = 2 */
/* expect i7f02: int = 0x7F01 */
/* expect gc0: char = 2 */
/* expect gc1: char = 65 */
/* expect guc0: unsigned char = 1 */
void main(void)
{
    r0 = (((gc1++) % (gc0 &= gi1)) + ((guc1 ? 62258u : gi0) << (((++guc0), gi1) & 15)));
    gc1 = 64;
    gc0 = -69;
    r1 = ((gc1 % gc0) + ((guc1 ? 62258u : gi0) << (gi1 & 15)));
    r2 = ((gc1 << (gi1 & 15)) + (guc1 ? 62258u : gi0));
    r3 = (uc7 + ((guc1 ? 62258u : gi0) << (gi1 & 15)));
    r4 = (gc1 + ((uc7 ? 62258u : gi0) << (c2 & 15)));
    r5 = ((gc0 / 7) + ((guc1 ? 1 : gi0) << (gi1 & 15)));
    gc0 = 2;
    gc1 = 65;
    r6 = (((c10 ? c1 : u0) >> ((i1 & uc1) & 15)) >> ((ucz = (i7f02--)) & 15));
}
