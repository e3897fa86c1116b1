/* util */
int needle(int x);
