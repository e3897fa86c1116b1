#pragma pc(q3vt)
#pragma pc (q3vt)
#pragma pc(nochip)
#pragma pc
#pragma pc(q3vt
#undef __Q3VT_
#pragma interrupt INTP0 fa SP=stk+4 RB1
#pragma rtos_interrupt INTP1 fb SP=stk RB1
#pragma rtos_interrupt
#pragma di
#pragma di
#pragma ei
#pragma halt
int y;
#pragma pc(q3vt)
