/* six int arguments: ten pushed bytes */
void f6(int a, int b, int c, int d, int e, int f);
void six(void) { f6(1, 2, 3, 4, 5, 6); }
