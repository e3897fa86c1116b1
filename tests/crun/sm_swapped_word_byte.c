/* Static model: a word whose bytes are exchanged in BC, combined with an unsigned char
   waiting in A while no byte register is free (register variables in DE), is put right in
   BC and worked there; loaded into AX instead, its claim of AX spilled the byte, which was
   then read from A all the same (C0104, "freereg: Illegal register"). */
/* crun settings: smoptions+nc, a12+sm, a12+nc, a12+nc+nq */
char gc0 = -1, gc2 = 2;
unsigned char guc1 = 127, guc2 = 200;
int gi0 = 128, gi1 = 32107;
int r16, r18, r19;
unsigned r17;
/* expect r16: int = 0 */
/* expect r17: unsigned = (0x123 - 32235 + 65536 + 65535) % 65536 */
/* expect r18: int = 1 */
/* expect r19: int = (3 | 2) ^ (200 % 7) */
/* expect gi0: int = 32235 */
/* expect guc1: unsigned char = 2 */
/* expect guc2: unsigned char = 200 % 7 */
void calc(char p0, unsigned p1, char p2)
{
    char vc = 5;
    int vi = 3;
    unsigned vu = 0x1234;
    r16 = (((vu >> 4) - (gi0 += gi1)) == ((gc0 | vi) | (guc1 %= vc)));
    gi0 = 128;
    guc1 = 127;
    r17 = (((vu >> 4) - (gi0 += gi1)) + ((gc0 | vi) | (guc1 %= vc)));
    r18 = (((vu >> 4) + (vi - 3)) != ((gc2 | vi) ^ (guc1 %= vc)));
    r19 = ((gc2 | vi) ^ (guc2 %= (vc + 2)));
    (void)p0, (void)p1, (void)p2;
}
void main(void)
{
    calc(1, 2, 3);
}
