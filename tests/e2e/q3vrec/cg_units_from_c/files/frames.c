/* Sums parameters and locals of several sizes and storage classes, and returns a struct by value. */
long f3(int a, char b, long c) { return a + b + c; }
int two(register char x, register char y) { return x + y; }
norec int nr(int a, char b) { return a + b; }
struct P { int x, y, z; };
struct P mk(int v) { struct P p; p.x = v; p.y = v + 1; p.z = v + 2; return p; }
int locals(void) {
    char a;
    int b;
    static int s = 5;
    /* The remaining 297 elements are zero. */
    char big[300] = {1, 2, 3};
    char small[20] = "twenty";
    a = 1;
    b = 2;
    { int c = 3; b += c; }
    { int d = 4; b += d; }
    /* The blocks raised b to 9, so the sum is 1 + 9 + 5 + 3 + 119 ('w') = 137. */
    return a + b + s + big[2] + small[1];
}
