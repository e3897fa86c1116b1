/* call forms without banks: callt, callf, a pointer, a constant address, a nested call */
callt void ct(int a);
callf void cf(void);
void plain(int a);
void (*fp)(int);
int get(void);
void forms(void)
{
    ct(1);
    cf();
    fp(5);
    (*fp)(6);
    ((void (*)(void))0x1234)();
    plain(get());
}
