/* Defines two global ints whose constant initialisers are in place before main starts. */
int x = 1;
int y = 2;
