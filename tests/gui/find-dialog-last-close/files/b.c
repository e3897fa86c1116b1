/* b.c */
int b = 2;
