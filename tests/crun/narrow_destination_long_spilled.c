/* A long right side left in AX:BC (a decremented local, its words and bytes exchanged by
   the store) for a char or int destination through a pointer, beside an outer operand in
   DE with HL the frame's: loading the destination's pointer leaves no pair for the whole
   long. An assignment and + - * & ^ | take only its low byte or word; a division takes the
   whole long, which comes back, put in order, into the argument area the library reads. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc */
char gac[4] = {-1, -36, -1, -128};
char *pc = gac + 2;
int gai[2] = {1000, -7}, *pi = gai;
unsigned char guc = 200, *puc = &guc;
int r_set, r_mul, r_sub, r_div, r_xor;
long r_vl;

void calc(int p1)
{
    long vl = 255L;
    r_set = ((++p1) + ((*pc) = (--vl)));
    r_mul = ((++p1) + ((*pc) *= (--vl)));
    r_sub = ((++p1) + (pi[0] -= (--vl)));
    r_div = ((++p1) + ((*puc) /= (--vl)));
    r_xor = ((++p1) + (pi[1] ^= (--vl)));
    r_vl = vl;
}

void main(void)
{
    calc(100);
}
/* expect r_set: int = 101 + (254 - 256) */
/* expect r_mul: int = 102 + ((-2 * 253) & 0xFF) */
/* expect r_sub: int = 103 + (1000 - 252) */
/* expect r_div: int = 104 + 200 / 251 */
/* expect r_xor: int = 105 + (-7 ^ 250) */
/* expect r_vl: long = 250 */
/* expect gac: char[4] = {-1, -36, (-2 * 253) & 0xFF, -128} */
/* expect gai: int[2] = {1000 - 252, -7 ^ 250} */
/* expect guc: unsigned char = 200 / 251 */
