#pragma interrupt INTP0 h0 SAVE_R RB1
#pragma interrupt INTP1 h1 SAVE_RN
#pragma interrupt INTP2 h2 LEAFWORK 4 RB2
#pragma interrupt INTP3 h3 LEAFWORK 17
#pragma interrupt INTBRK h4 SP=stk+2 NOBANK
#pragma bcd
