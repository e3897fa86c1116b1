/* ! of a word or a byte read through a pointer while HL is taken (the pointer goes to DE):
   the value is loaded first, as or a,[de] and cmp a,[de] have no encoding; also inside an
   index, a sum and a remainder, for zero and non-zero values. Runs in both models. */
/* crun settings: smoptions+nc, a12+nc, d16+nc, a12+nq */
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; } gs = {1, 2, 0, 7}, *ps = &gs;
int gw[3] = {0, -5, 256};
int *pw = gw;
char gac[4] = {3, 4, 5, 6};
char *pc = gac + 1;
unsigned *pu = &gs.fu;
unsigned r3, r7;
int r[5];

void main(void)
{
    r3 = (ps->fu % gac[((!ps->fi)) & 3]);
    r[0] = ps->fu % gac[!ps->fi];
    r[1] = gac[!ps->fu];
    r[2] = gac[!pw[1] + 2] + !pw[2];
    r[3] = ps->fu * !*pw;
    r[4] = gac[(!pw[0]) | 2];
    r7 = ((*pu) + (!(*(pc++))));
    r3 += gac[!pc[-2] + 1] + !*pc;
}
/* expect r3: unsigned = 3 + 4 */
/* expect r7: unsigned = 7 */
/* expect pc: char * = &gac + 2 */
/* expect r: int[5] = {3, 3, 5, 7, 6} */
