/*~prog.qlw */
/* Function Prototypes : @W@/Header.h*/
int add(int a, int b);
int main(void);
void zeta(void);
void alpha(int n);
