/* A long operator's left operand moved to the upper argument area while the low area went
   back to a word that waited there (an int cut from a library result, added to the long
   operation's value later): the right operand, read through a pointer, goes to the low area
   and the word steps aside, rather than overwriting the left in the upper area. */
/* crun settings: default, a12+nc+ql3, a12+nc+ql4, d16+nc+nq */
unsigned long gul0 = 127UL;
unsigned gu = 0x100;
long gal[4] = {1, 2, 3, 4}, *pl = gal;
unsigned long gaul[4] = {5, 6, 7, 8}, *pul = gaul + 3;
int gi, gj, gk, gm;
long gl;

void main(void)
{
    gi = ((int)(gul0 | gu) + ((27 + *pul) & *pl));
    gj = ((int)(gul0 |= gu) + ((27 + *pul) & *pl));
    gk = ((int)(gul0 * gu) + ((27 + *pul) - *pl));
    gm = ((int)(gul0 ^ gu) + ((*pul << 3) | pl[2]));
    gl = ((long)(int)(gul0 - gu) * ((27 + *pul) / pl[1]));
}

/* expect gi: int = 384 */
/* expect gul0: unsigned long = 383 */
/* expect gj: int = 384 */
/* expect gk: int = 32546 */
/* expect gm: int = 194 */
/* expect gl: long = 2159 */
