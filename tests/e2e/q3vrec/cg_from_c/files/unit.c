/* Defines an initialized counter, a ten-byte string padded with zeros, and an empty function. */
int counter = 5;
char name[10] = "abc";
void tick(void) {}
