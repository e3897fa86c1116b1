int b = 2;
int twice(int x) { return x * b; }
