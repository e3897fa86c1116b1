/* Negative constant indexes from an address past the start of an array: the folded offset
   wraps at 16 bits, so (a + 4)[-1] is a+3 through both routes (the assembler source printed
   a+65539, which the assembler refused). Global arrays of char, int and structures,
   addresses formed from them, their difference, a pointer in a register and a local array. */
/* crun settings: default, a12+nc, a12+route, a12+nc+route, smdefault */
struct pair {
    char c;
    int i;
};
char gac[4] = {(char)-99, 58, 127, 125};
int gai[4] = {1000, -2000, 3000, -4000};
struct pair gs[3] = {{1, 100}, {2, 200}, {3, 300}};
char rc[3];
int ri[4];
char rl[4];
char *pc;
int *pi;
int rd[2];

void locals(void)
{
    char la[4];
    char *p = gac;
    la[0] = 5;
    la[1] = 6;
    la[2] = 7;
    la[3] = 8;
    rl[0] = (la + 4)[-1];
    rl[1] = (la + 2)[-2];
    rl[2] = (p + 4)[-2];
    rl[3] = (p + 3)[-3];
}

void main(void)
{
    rc[0] = (gac + 4)[-1];
    rc[1] = *((gac + 3) + -3);
    rc[2] = gs[2].c + (gs + 3)[-3].c;
    ri[0] = (gai + 4)[-1];
    ri[1] = (gai + 2)[-2];
    ri[2] = (gs + 3)[-1].i;
    ri[3] = (&gs[2])[-1].i;
    pc = &(gac + 4)[-2];
    pi = &(gai + 3)[-3];
    rd[0] = &(gac + 4)[-1] - gac;
    rd[1] = &(gai + 1)[-1] - &gai[3];
    locals();
}
/* expect rc: char[3] = {125, -99, 4} */
/* expect ri: int[4] = {-4000, 1000, 300, 200} */
/* expect rl: char[4] = {8, 5, 127, -99} */
/* expect pc: char * = &gac + 2 */
/* expect pi: int * = &gai */
/* expect rd: int[2] = {3, -3} */
