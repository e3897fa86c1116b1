/* b.c */
int b = 2;
int saved = 1;
int changed = 3; /* from outside */
