/* Under the old bank scheme: __banked1 to __banked15 are function qualifiers. */
__banked1 void f1(void);
__banked2 void f2(void);
__banked3 void f3(void);
__banked4 void f4(void);
__banked5 void f5(void);
__banked6 void f6(void);
__banked7 void f7(void);
__banked8 void f8(void);
__banked9 void f9(void);
__banked10 void f10(void);
__banked11 void f11(void);
__banked12 void f12(void);
__banked13 void f13(void);
__banked14 void f14(void);
__banked15 void f15(void);
__banked1 __pascal void f16(int a);
