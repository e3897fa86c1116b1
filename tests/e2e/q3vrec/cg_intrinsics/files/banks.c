/* Applies the bank operators to constant and variable addresses, and calls through one result. */
unsigned int a = 0x1234;
unsigned long r1, r2, r3;
void f(void)
{
    r1 = __BANK1(0x1234);
    r2 = __BANK0(0x8000);
    r3 = __BANK1(a);
    ((void (*)(void))__BANK1(0x9234))();
}
