/* Pointers compared with a string literal's address, on either side of == and !=, as values
   and as conditions, with the pointer in memory, in a parameter and in a register variable:
   the literal's address is taken into a pair (it had no compare form). */
char *cp = "xyz";
const char *np;
int res[8];

int differs(const char *p) { return p != "abc"; }

void main(void)
{
    register char *rp = cp;
    res[0] = "abc" != cp;
    res[1] = cp == "abc";
    res[2] = np != "q";
    res[3] = differs(cp);
    res[4] = rp == "abc";
    if ("ab" == cp)
        res[5] = 1;
    else
        res[5] = 2;
    if (cp != "cd")
        res[6] = 3;
    res[7] = cp == (char *)0 || "x" == np;
}
/* expect res: int[8] = {1, 0, 1, 1, 0, 2, 3, 0} */
/* crun settings: default, a12+nc, a12+qr, d16+ncnl, b48+nq, a12+sm, a12+sm4+nq */
