/* table */
int a = 1;
/* new.c changes this value to 20 and that of e to 50, while a, c and d match. */
int b = 2;
int c = 3;
int d = 4;
int e = 5;
