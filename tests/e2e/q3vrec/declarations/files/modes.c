/* Defines one variable per type; the first names none, which C89 reads as int. */
static f1;
int i1;
unsigned u1;
long l1;
unsigned long l2;
float f2;
double f3;
