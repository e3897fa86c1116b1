/* a.c */
int a = 1;
int b = 2;
int added = 3; /* appended */
