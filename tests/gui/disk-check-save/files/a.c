/* a.c */
int a = 1;
