/*
 * Calls the register intrinsics one after another in a single function. Values pass in through y,
 * rw and constants, and come out through r, rw and b.
 */
#pragma REALREGISTER
#pragma OPC
unsigned char r, y;
unsigned int rw;
bit b;
void f(void)
{
    __set1cy();
    __clr1cy();
    __not1cy();
    __inca();
    __deca();
    __rora();
    __rorca();
    __rola();
    __rolca();
    __shla();
    __shra();
    __ashra();
    __nega();
    __coma();
    __absa();
    __seta(y);
    r = __geta();
    __setax(rw);
    rw = __getax();
    __setcy(1);
    __setcy(0);
    __setcy(y);
    b = __getcy();
    __OPC(0x71, 0x4A);
    __OPC(0x61, y);
}
