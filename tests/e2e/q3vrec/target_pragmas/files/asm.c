/*
 * Mixes #asm blocks, one holding a directive-like line, with __asm strings, one of them without
 * parentheses.
 */
#asm
 nop
#define NOTAMACRO 1
 ret #endasm
__asm("nop\n" "ret");
__asm("\q");
__asm "x";
#asm
  
#endasm
