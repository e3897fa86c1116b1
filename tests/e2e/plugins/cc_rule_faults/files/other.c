/* Nothing but one uninitialized global int, which C sets to zero. */
int x;
