/* calls from norec and __flashf functions (512, 550, none for compiler-declared callees);
   arguments without a prototype (543, 552); interrupt functions and tasks called (773, 775);
   "..." calling a norec function (544); a __pascal function without prototype (792 once);
   a void argument (541) */
#pragma rtos_task task
norec int nr();
__flashf int ff();
int plain(int);
__interrupt void on_tick(void);
__pascal int pas();
void nothing(void);
norec int variadic(int a, ...);
norec void leafy(void)
{
    plain(1);
    __DI();
    nr(1);
}
__flashf void flashy(void)
{
    plain(2);
    ff(1);
}
void caller(void)
{
    on_tick();
    task();
    variadic(1, 2);
    pas();
    pas();
    plain(nothing());
}
