int c = 3;
int third(int x) { return x / c; }
