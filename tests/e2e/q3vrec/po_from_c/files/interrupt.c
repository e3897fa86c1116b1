#pragma interrupt INTP0 tick
#pragma interrupt INTP1 tock
int ticks;
int level;
void note(void);
__interrupt void tick(void) { ticks++; }
__interrupt void tock(void) { note(); }
