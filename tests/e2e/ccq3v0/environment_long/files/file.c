/* One int at file scope, with no code around it. */
int x;
