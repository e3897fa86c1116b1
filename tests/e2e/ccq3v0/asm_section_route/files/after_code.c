int a = 1;
int b;
#pragma section @@DATA DATA2
int c;
void main(void) { c = 3; }
