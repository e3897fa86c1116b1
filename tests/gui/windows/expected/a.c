/* a */int a = 1;
int add(int x) { return x + a; }
