extern int g;
