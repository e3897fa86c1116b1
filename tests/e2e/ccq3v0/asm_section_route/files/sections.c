/*
 * Names four sections before the first variable is defined; MYCONST also gets a fixed address.
 */
#pragma section @@DATA MYDATA
#pragma section @@CNST MYCONST AT 2000H
#pragma section @@INIT MYINIT
#pragma section @@R_INIT MYRINIT
int a;
int b = 2;
const int c[2] = {5, 6};
void main(void) { a = 1; }
