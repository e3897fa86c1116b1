#pragma interrupt INTP0 handler rb2
#pragma vect INTP1 handler rb2
#pragma interrupt INTP1 other
#pragma interrupt INTBRK brk NOBANK
#pragma interrupt INTX f2
#pragma interrupt INTP2 f3 RB4
#pragma interrupt INTP3 f4 SP=stk+4 STACK
#pragma interrupt nothing f5 RB
