/*~prog.qlw */
/* a.c */
#include "Header.h"			/*~~~{ */
int add(int a, int b)
{
    return a + b;
}
int main(void)
{
    if (add(1, 2) == 3) {
        return 0;
    }
    return 1;
}
