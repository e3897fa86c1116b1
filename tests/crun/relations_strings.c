/* Equality of pointers with string literals, the literal on either side: against a pointer
   in memory, a parameter, a pointer read through a pointer and the null pointer. Literals of
   other contents are other objects, so every such pointer differs from them. */
int a[3] = {10, 20, 30};
char *cp = (char *)&a[0];
const char *hello = "hello";
const char **pp = &hello;
int r_mem[4], r_par[2], r_ptr[2];

static int unequal(const char *p)
{
    return p != "abc";
}

static int equal(const char *p)
{
    return "xyz" == p;
}

void main(void)
{
    r_mem[0] = "abc" != cp;
    r_mem[1] = cp == "xyz";
    r_mem[2] = hello != "world";
    r_mem[3] = "world" == hello;
    r_par[0] = unequal(hello);
    r_par[1] = equal(0);
    r_ptr[0] = *pp == "abc";
    r_ptr[1] = "abc" != *pp;
}
/* expect r_mem: int[4] = 1, 0, 1, 0 */
/* expect r_par: int[2] = 1, 0 */
/* expect r_ptr: int[2] = 0, 1 */
/* crun settings: default, a12+nc, d16+nq, b48+nq */
