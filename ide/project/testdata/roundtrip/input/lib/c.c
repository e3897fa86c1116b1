/* Reserves one file-scope int, a tentative definition in C that becomes zero without an
   initialiser. */
int c;
