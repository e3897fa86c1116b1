/* The second module of route_callt_static.c: its own static callt helper. */
callt static int helper(int v) { return v - 0x10; }
int other(int v);
int other(int v) { return helper(v); }
