/* arrays take their size from the initialiser; the initialiser trees */
char s[] = "abc";
char t[] = {"abc"};
int a[] = {1, 2, 3};
int m[][2] = {1, 2, 3};
int n[][2] = {{1}, {2}, {3}};
struct P { int x, y; } p = {1, 2};
int x = {1};
