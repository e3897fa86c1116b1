/* An error before the first declaration. */
] int a;
int b;
