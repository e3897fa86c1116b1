#pragma interrupt INTP0 h SP=stk+70000 NOBANK
#pragma interrupt INTP1 h RB1 trailing
