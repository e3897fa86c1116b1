/* table */
int a = 1;
/* Here and at e the values differ from old.c, which has 2 and 5; the other lines are equal. */
int b = 20;
int c = 3;
int d = 4;
int e = 50;
