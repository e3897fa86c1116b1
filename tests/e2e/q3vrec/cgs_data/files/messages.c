/* Initialises from a variable and an address, then declares 70000 bytes of arrays. */
int y;
int x = y;
int *pp = &y + 1;
char big[30000];
char big2[30000];
char big3[10000];
