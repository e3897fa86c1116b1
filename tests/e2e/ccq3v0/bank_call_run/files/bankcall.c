/* Calls fixed addresses in bank 1 and then bank 0 through casts to function pointers. */
extern unsigned char seen[3];
void main(void)
{
    ((void (*)(void))__BANK1(0x8100))();
    ((void (*)(void))__BANK0(0x8200))();
    /* Reached only once both banked calls have returned. */
    seen[2] = 0x33;
}
