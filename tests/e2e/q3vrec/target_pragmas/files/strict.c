#pragma mul
__asm("nop");
