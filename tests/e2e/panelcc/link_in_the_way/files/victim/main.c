int main(void) { return 0; } /* the user's own main.c */
