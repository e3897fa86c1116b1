/* functions placed in banks from the .fin file */
int listed(void) { return 1; }
/* Each function that returns a value has its own number, so the number tells which body a piece of
   output came from. */
int unlisted(void) { return 2; }
/* static keeps this name local to the source file. */
static int quiet(void) { return 3; }
callt int ct(void) { return 4; }
callf int cf(void) { return 5; }
__mxcall int mx(void) { return 6; }
__flash int fl(void) { return 7; }
__flashf int ff(void) { return 8; }
__interrupt void it(void) { }
__interrupt_brk void ib(void) { }
__rtos_interrupt void ir(void) { }
noauto int na(void) { return 9; }
norec int nr(void) { return 10; }
__pascal int pa(void) { return 11; }
noauto static int sna(void) { return 12; }
