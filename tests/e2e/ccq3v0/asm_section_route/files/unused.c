/* SECTION pragmas after the code that no variable follows: with debug information the
   source still names their sections, at the end (LATE with the data attribute, KCONST at
   its fixed address), as the debug entries list them. */
int a;
void main(void) { a = 1; }
#pragma section @@DATA LATE
#pragma section @@CNST KCONST AT 3000H
