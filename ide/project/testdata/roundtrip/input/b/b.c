/* Defines one int with external linkage, zero at start because it has no initialiser. */
int b;
