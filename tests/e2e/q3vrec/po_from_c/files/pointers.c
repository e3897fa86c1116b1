/* Steps pointers to int and long and walks an array through a moving pointer. */
int arr[8];
int *p;
long *lp;
int sum;
void steps(void) { p++; p += 2; lp--; }
/* q is read before it moves, so it ends one past arr[7] without that place being read. */
void walk(void) { int *q = arr; int n; sum = 0; for (n = 0; n < 8; n++) sum += *q++; }
