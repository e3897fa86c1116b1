#pragma anything at all
int a;
#asm
  mov a,#1 ; "not a string
#endasm
__asm("nop");
int b;
#endasm
