/*
 * Calls the processor-control intrinsics in turn, then puts a store between DI and EI in g().
 */
#pragma DI
#pragma EI
#pragma BRK
#pragma HALT
#pragma STOP
#pragma NOP
int x;
void f(void)
{
    NOP();
    DI();
    EI();
    BRK();
    HALT();
    STOP();
    NOP();
}
void g(void)
{
    DI();
    x = 1;
    EI();
}
