/* Mixes pointers to rows of three ints, rows of four ints and a pointer to pointer, in returns and
   arguments alike. */
int m[2][3];
int m4[2][4];
int **pp;
int (*r3(int k))[3] { int (*q4)[4] = m4; return q4; }
int (*r4(int k))[3] { return pp; }
int (*r5(int k))[3] { return m4; }
int third(int (*r)[3]) { return r[0][2]; }
int main(void) { int (*q4)[4] = m4; return third(q4) + third(pp) + third(m4) + third(m); }
