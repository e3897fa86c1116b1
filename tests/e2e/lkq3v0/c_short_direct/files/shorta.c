/* Short direct bytes of one translation unit; the last one is set. */
sreg unsigned char sa[SIZE];
void fill_a(void) { sa[SIZE - 1] = 0x5A; }
