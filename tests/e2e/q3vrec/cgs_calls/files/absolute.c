/* Callees without a symbol: function pointers placed at absolute addresses (F100H and the
   short-direct FE40H) are loaded and called (their call records name nothing), and a call
   of a constant address. */
__directmap void (*hook)(void) = 0xF100;
__directmap int (*hook2)(int, int) = 0xFE40;
int i;
void calls(void)
{
    hook();
    i = hook2(i, 2);
    i = ((int (*)(int))0x2000)(i);
}
