/* Declares functions without bodies, one of them __non_banked, and a function pointer. */
int far1(void);
int near1(void);
int far2(void);
int unknown(void);
__non_banked int given(void);
int (*fp)(void);
