/* A long compound assignment whose right side ends in registers, inside an expression whose
   other operand was computed first and waits in the upper argument area: the right side
   must reach the library call in place of the waiting value, and that value must come back
   for the outer operator. The right side's words may also be exchanged in their pair (a
   decremented member), which the placement must straighten. A right side widened into the
   upper area from a smaller type leaves a value waiting in the low area to be saved too,
   also while AX holds a relation's value. */
/* crun settings: default, a12+nc, d16+nq, b48+nc */
struct rec { char fc; unsigned long ful; long fl; };
struct rec gs = {1, 6UL, 9L}, *ps = &gs;
unsigned long gul1 = 3UL, gul2 = 1000UL;
long gl0 = -79624678L, gl1 = 5L, gl2 = 100003L;
long gal[4] = {11L, 7L, 256L, 70000L};
int gk1 = 1, c = 1;
unsigned long r_u[3];
long r_l[4];
unsigned char r_c;
char gac[3] = {3, -1, 5}, *pc = gac + 1;
unsigned gau[2] = {40000u, 3u}, *pu = gau;
unsigned long gaul[2] = {127UL, 70000UL}, *pul = gaul + 1;
long gql = -3L, *ql = &gql, *pl = gal + 1;
unsigned char guc = 115;
long r_w[3];
unsigned gu1 = 127u;
unsigned long gul3 = 435256492UL;
unsigned char gauc[4] = {2, 255, 131, 94}, *puc = gauc + 1;
int gai[4] = {256, 28832, -15664, 0}, *pi = gai + 2;
long gbl[4] = {-1372449065L, 0L, 127L, 0L};
char gm = -1;
char r_m;

int calc(int p0)
{
    int la[2] = {1, 2};
    r_w[0] = ((pul[-1] | guc) + (pl[-1] |= (*pc)));
    r_w[1] = (((-201L) % gal[3]) & ((*ql) += (*pu)));
    r_w[2] = ((gaul[1] - guc) ^ (pl[2] -= gac[2]));
    return la[p0 & 1];
}

void main(void)
{
    r_u[0] = ((gul1 *= (gl1--)) - gal[gk1]);
    r_u[1] = ((gul2 /= (c ? gl1 : 1L)) + gal[3]);
    r_l[0] = ((gl2 %= (gl1++)) * gal[2]);
    r_c = (gl0 /= (--gs.ful));
    r_l[1] = gl0;
    r_l[2] = (gal[0] - (gl2 *= (--ps->fl)));
    r_l[3] = ((gal[gk1] += (ps->fl--)) | gal[2]);
    r_m = ((((puc++) > gauc) < (gul3 ^= gu1)) ^ gbl[(((*pi) << (gm & 15))) & 3]);
    calc(1);
}
/* expect r_u: unsigned long[3] = {8, 70250, 0} */
/* expect r_l: long[4] = {768, 843068523, 11 - 24, 271} */
/* expect r_c: unsigned char = 107 */
/* expect gl1: long = 5 */
/* expect gl2: long = 24 */
/* expect gs: {char, char, unsigned long, long} = 1, 0, 5, 7 */
/* expect gal: long[4] = {-1, 15, 256, 69995} */
/* expect gul1: unsigned long = 15 */
/* expect gul2: unsigned long = 250 */
/* expect r_w: long[3] = {127 + -1, -201 & 39997, (70000 - 115) ^ (70000 - 5)} */
/* expect gql: long = 39997 */
/* expect r_m: char = -42 */
/* expect gul3: unsigned long = 435256492 ^ 127 */
/* expect puc: unsigned char * = &gauc + 2 */
