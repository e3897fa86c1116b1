/* main.c */
#include "main.h"

int total;

void add(int n)
{
    total += n;
}

int main(void)
{
    add(1);
    add(2);
    return 0;
}
