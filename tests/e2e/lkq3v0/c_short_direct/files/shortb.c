/* Short direct bytes of a second translation unit, and main. */
sreg unsigned char sb[SIZE];
extern void fill_a(void);
void main(void) {
    fill_a();
    sb[SIZE - 1] = 0xA5;
}
