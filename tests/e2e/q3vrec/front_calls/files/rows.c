/* Assigns and passes two-dimensional arrays as row pointers; rows of three and of four ints are
   different types. */
int m4[2][4];
int m3[2][3];
int *pi;
int (*p3)[3];
int (*r4)[4];
void f3(int (*q)[3]) { q[0][0] = 1; }
void main(void) {
    p3 = m4;
    p3 = &m4[0];
    r4 = m3 + 1;
    f3(&m4[0]);
    f3(m4);
    pi = m4;
    p3 = m3;
    p3 = &m3[1];
    r4 = m4 + 1;
    f3(m3);
    f3(&m3[1]);
    f3(p3);
    pi = m4[1];
    /* The cast makes the types agree, unlike the first assignment. */
    p3 = (int (*)[3])m4;
}
