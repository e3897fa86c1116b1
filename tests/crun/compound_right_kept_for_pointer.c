/* A compound assignment through a pointer whose right side, a byte just computed, sits in
   the pair the destination's pointer then takes (HL the frame pointer, an int pending in BC
   for the + around it): the right side is kept while the destination is reached, so the
   division reads it and not the pointer's byte. */
char gac[4] = {75, -128, 57, 110};
char *pc = gac + 2;
char gc0 = 77;
unsigned char gauc[4] = {196, 176, 255, 0};
unsigned char guc1 = 0;
int gi0 = 1;
int gai[4] = {-1565, 127, 6291, 0};
int *pi = gai + 2, *qi = &gi0;
unsigned gau[4] = {45262u, 36246u, 128u, 128u};
unsigned *pu = gau + 3;
unsigned r0;
unsigned char r1;
/* expect r0: unsigned = 0 */
/* expect r1: unsigned char = 1 */
/* expect gac: char[4] = {75, -128, 57, 0} */
/* expect gi0: int = 1 */
/* expect guc1: unsigned char = 127 */
/* expect gai: int[4] = {-1565, 127, 6293, 0} */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+sm+nc, a12+sm */
int f(int p0, unsigned p1, int p2)
{
    char vc = 127;
    unsigned char vuc = 255;
    int vi = -26137;
    unsigned vu = 39369u;
    int la[4] = {20273, 11286, -26817, 128};
    unsigned char *lp = gauc + 1;
    /* 110 / (255 - 77) is 0 */
    r0 = ((((char)-1 > gauc[2]) >> (unsigned char)9) + (pc[1] /= (vuc -= gc0)));
    return p0 + vc + vi + vu + la[0] + *lp;
}
unsigned char g(void)
{
    unsigned char vuc = 2;
    /* (128 & 0) % 6293 is 0; 1 % 127 is 1 */
    return ((pu[0] & (unsigned char)gc0) % ((*pi) += vuc)) != ((*qi) %= (guc1 |= 127));
}
void main(void)
{
    gc0 = 77;
    f(1, 2, 3);
    gc0 = 0;
    r1 = g();
}
