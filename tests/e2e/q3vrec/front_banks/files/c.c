/* a source in the common area: its functions are not banked */
int common(void) { return 1; }
