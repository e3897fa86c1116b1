/*~prog.qlw */
/* b.c */
#include "Header.h"			/*~~~{ */
void zeta(void)
{
}
void alpha(int n)
{
    switch (n) {
    case 1:
        zeta();
        break;
    }
}
