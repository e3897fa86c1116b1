/* A void function whose return statement carries the value of a. */
int a;
void nothing(void) { return a; }
