/* A relation of pointers with a constant added, inside an index or a dereference: the
   constant is part of the compared address (inside the address computation it was kept
   aside as a pending offset and lost). Global and local pointers and arrays, every relation,
   and shifts and masks of such a relation. Runs in both models. */
/* crun settings: default, a12+nc, smdefault */
char ac[4];
char *pc = ac + 1;
int ga[4] = {10, 11, 12, 13};
int r[10];

void locals(void)
{
    int la[4] = {20, 21, 22, 23};
    char *q = ac;
    r[7] = la[(q + 1) == pc];
    r[8] = la[((2 + q) > pc) + 2];
    r[9] = *(la + ((la + 3) != &la[3]));
}

void main(void)
{
    r[0] = ga[(pc + 2) == pc];
    r[1] = ga[(2 + pc) != pc];
    r[2] = ga[((pc + 2) < pc) & 3];
    r[3] = ga[((pc - 1) <= ac) << 1];
    r[4] = *(ga + ((pc + 3) >= ac + 4) + 2);
    r[5] = ga[(ac + 1) == pc];
    r[6] = ga[pc > (ac + 1)];
    locals();
}
/* expect r: int[10] = {10, 11, 10, 12, 13, 11, 10, 21, 23, 20} */
