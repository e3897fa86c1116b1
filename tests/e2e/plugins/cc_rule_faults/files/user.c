/* Supplies one zero-initialized int and no code that uses it. */
int x;
