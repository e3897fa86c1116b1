/* Does nothing when called; the (void) makes it a prototype, so passing an argument is a compile
   error. */
void util(void) {}
