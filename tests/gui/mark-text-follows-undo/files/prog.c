/*
 * Sets a global int to 1 and returns 0, with tabs and a line of Japanese text above the function.
 */
#include <stdio.h>

int counter;
	// Tabs stand before and inside this declaration, so the column on screen differs from the
	// character index.
	int	indented;
// 日本語の行, カンマ付き
int main(void)
{
    counter = 1;
    return 0;
}
