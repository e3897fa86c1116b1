/* A byte compound assignment (+ - & ^ |) through a pointer whose right side is a long left
   in registers, beside an outer operand waiting in DE and HL taken by the frame: loading the
   destination's pointer must not push the long away while the byte operation still reads
   its low byte from the registers. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc */
char gac[4] = {-1, -36, -1, -128};
char *pc = gac + 2;
unsigned char guc = 159, *quc = &guc;
unsigned char gauc[2] = {0x0F, 0xF0};
unsigned char *puc = gauc;
char r_sub, r_after;
unsigned r_mod;
int r_add, r_and, r_xor;
long r_vl;
unsigned long r_vul;

void calc(int p1, unsigned char vuc)
{
    long vl = 255L;
    unsigned long vul = 2734966625UL;
    r_sub = ((++p1) + ((*pc) -= (--vl)));
    r_after = *pc;
    r_mod = ((--vuc) % ((*quc) |= (--vul)));
    r_add = ((p1--) - ((gac[1]) += (vl += 0x1234)));
    r_and = ((++p1) ^ ((*puc) &= (vul ^= 0xFFFFFF3CUL)));
    r_xor = ((p1++) | ((puc[1]) ^= (-vl)));
    r_vl = vl;
    r_vul = vul;
}

void main(void)
{
    calc(-19243, 29);
}
/* expect r_sub: char = -41 */
/* expect r_after: char = 1 */
/* expect r_mod: unsigned = 28 */
/* expect guc: unsigned char = 255 */
/* expect r_add: int = -19242 - 14 */
/* expect r_and: int = -19242 ^ (0x0F & 0x5C) */
/* expect r_xor: int = -19242 | (0xF0 ^ 0xCE) */
/* expect gac: char[4] = {-1, -36 + 0x32, 1, -128} */
/* expect gauc: unsigned char[2] = {0x0F & 0x5C, 0xF0 ^ 0xCE} */
/* expect r_vl: long = 254 + 0x1234 */
/* expect r_vul: unsigned long = 2734966624UL ^ 0xFFFFFF3CUL */
/* expect pc: char * = &gac + 2 */
