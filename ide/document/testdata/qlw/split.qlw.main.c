/*~prog.qlw */
/* main.c */
#include <stdio.h>			/*~~~{ */
int main(void)
{			/*~~~{ */
	return 0;
}
/* end */			/*~~~} */
