/* Defines one int and no function. */
int x;
