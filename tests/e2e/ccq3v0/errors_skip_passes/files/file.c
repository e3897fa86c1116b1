/* One correct declaration and nothing to execute. */
int x;
