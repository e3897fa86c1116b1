/* Static initialisers that use the values of pv and k, not just addresses of objects. */
int m[2][3];
int *pv = &m[0][0];
int k = 1;
int *a1 = &pv[1];
int *a2 = pv + 1;
int *a3 = &m[k][0];
const char *a4 = "abc" + k;
char a5 = "abc"[1];
void f(void)
{
    static int *a6 = &m[k][1];
}
