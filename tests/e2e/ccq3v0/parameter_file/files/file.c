/* One int, with neither an initialiser nor code. */
int x;
