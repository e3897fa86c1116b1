/* a unit the code generator takes as it is today */
int counter = 5;
void tick(void) {}
