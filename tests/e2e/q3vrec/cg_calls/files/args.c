/* argument passing of the stack interface */
struct S1 { char a; };
/* With a two-byte int, the number in each struct name is its size in bytes: S3 is three chars, S10
   five ints. */
struct S2 { int a; };
struct S3 { char a, b, c; };
struct S4 { int a, b; };
struct S6 { int a, b, c; };
struct S10 { int a, b, c, d, e; };
void fc(char c);
void f3(int a, int b, int c);
void f6(int a, int b, int c, int d, int e, int f);
bit fb(int a, int b, int c, int d, int e, int f, int g);
void s1(struct S1 s); void s2(struct S2 s); void s3(struct S3 s);
void s4(struct S4 s); void s6(int a, struct S6 s); void s10(int a, struct S10 s);
/* No parameter list is given, so calls get the default promotions instead of checked conversions. */
void old();
__pascal void pas(int a, int b, int c);
char c; int i, j, k; long l;
struct S1 v1; struct S2 v2; struct S3 v3; struct S4 v4; struct S6 v6; struct S10 v10;
void chars(void) { fc(c); }
void ints(void) { f3(i, j, k); }
void six(void) { f6(1, 2, 3, 4, 5, 6); }
void bits(void) { fb(1, 2, 3, 4, 5, 6, 7); }
/* Each struct is passed by value. For s6 and s10 an int comes first, so the struct is the second
   argument. */
void structs(void) { s1(v1); s2(v2); s3(v3); s4(v4); s6(1, v6); s10(2, v10); }
/* By the default promotions c is widened to int, while l stays a long. */
void unproto(void) { old(c, i, l); }
void pascal_call(void) { pas(1, 2, 3); }
