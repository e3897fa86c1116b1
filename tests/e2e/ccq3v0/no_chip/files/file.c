/* Plain C: one int and no chip-specific keyword. */
int x;
